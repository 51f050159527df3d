// Blocks boards written as text: "." a free cell, "1".."7" a colour code; rows top first, columns top to bottom.
#pragma once

#include "game/blocks/blocks_rules.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace prismvale::blocks::fixtures {

inline std::int16_t codeOf(char c)
{
    if (c == '.')
        return 0;
    if (c < '1' || c > '7')
        throw std::invalid_argument(std::string("not a colour code: ") + c);
    return static_cast<std::int16_t>(c - '0');
}

inline char charOf(std::int16_t code)
{
    return code == 0 ? '.' : static_cast<char>('0' + code);
}

/* The board drawn by 15 rows of 8 cells, row 0 (the top) first. */
inline Cells boardOf(const std::vector<std::string>& rows)
{
    if (rows.size() != static_cast<std::size_t>(BoardRows))
        throw std::invalid_argument("a board has 15 rows");
    Cells cells{};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].size() != static_cast<std::size_t>(BoardColumns))
            throw std::invalid_argument("a row has 8 cells: " + rows[r]);
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            cells[r * BoardColumns + c] = codeOf(rows[r][c]);
    }
    return cells;
}

/* Column `column` as 15 characters, top cell first. */
inline std::string columnOf(const Cells& cells, int column)
{
    std::string text;
    for (int r = 0; r < BoardRows; ++r)
        text += charOf(cells[static_cast<std::size_t>(r * BoardColumns + column)]);
    return text;
}

inline void setColumn(Cells& cells, int column, const std::string& text)
{
    if (text.size() != static_cast<std::size_t>(BoardRows))
        throw std::invalid_argument("a column has 15 cells: " + text);
    for (int r = 0; r < BoardRows; ++r)
        cells[static_cast<std::size_t>(r * BoardColumns + column)] = codeOf(text[static_cast<std::size_t>(r)]);
}

/* The Playline as 8 characters, column 0 first. */
inline std::string playlineOf(const Cells& cells)
{
    std::string text;
    for (int i = PlaylineFirst; i <= PlaylineLast; ++i)
        text += charOf(cells[static_cast<std::size_t>(i)]);
    return text;
}

inline void setPlayline(Cells& cells, const std::string& text)
{
    if (text.size() != static_cast<std::size_t>(BoardColumns))
        throw std::invalid_argument("the Playline has 8 cells: " + text);
    for (int c = 0; c < BoardColumns; ++c)
        cells[static_cast<std::size_t>(PlaylineFirst + c)] = codeOf(text[static_cast<std::size_t>(c)]);
}

/* Views that show, for each cell, a picture numbered by its colour code: a test sees pictures move
   with their blocks. */
inline CellViews viewsOf(const Cells& cells)
{
    CellViews views{};
    for (int i = 0; i < CellCount; ++i)
        views[static_cast<std::size_t>(i)] = cells[static_cast<std::size_t>(i)];
    return views;
}

/* A chain: its Playline holds 2-2-2 and 4-4-4-4-4, and the removal of both brings 4-4-4-4-4 onto
   it again, from the stacks above; nothing is left free on the Playline, so no refill draws. */
inline Cells chainBoard()
{
    Cells board{};
    for (int c = 3; c < 8; ++c)
        setColumn(board, c, c % 2 ? ".....14444....." : ".....54444.....");
    setColumn(board, 0, ".....1234567...");
    setColumn(board, 1, ".....2334567...");
    setColumn(board, 2, ".....3224567...");
    setPlayline(board, "22244444");
    return board;
}

/* Draws that make a random colour of n come out as `code`. */
inline double drawFor(int code, int n)
{
    return (code - 1 + 0.5) / n;
}

}  // namespace prismvale::blocks::fixtures
