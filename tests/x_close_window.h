#pragma once

#include <string>

// Asks the top-level window with this title to close, as a window manager does for its close
// button (a WM_DELETE_WINDOW client message); false when no such window was found.
bool CloseWindowNamed(const std::string& title);
