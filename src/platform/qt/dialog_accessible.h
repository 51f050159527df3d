// Message boxes for assistive technology: a box reads as its caption, described by its text.
#pragma once

namespace prismvale::qt {

/* Lets a screen reader read every message box and name box shown from now on as its caption,
   described by its text (the name box's prompt). */
void installDialogAccess();

}  // namespace prismvale::qt
