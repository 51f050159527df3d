"""The generator of Prismvale's data files, one module per kind of file; make.py puts them
together and make_resources.py beside this folder runs it. Standard library only, and every
run writes the same bytes (all randomness is seeded)."""
