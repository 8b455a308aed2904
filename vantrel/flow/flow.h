// The installer's own course: the start-up with its hidden main window, and the main dialog that
// asks for the target directory and the optional parts. main.cpp runs them, then the copying and
// the Desktop steps.
#pragma once

#include "vantrel/common/installer.h"

#include <cstdint>
#include <string>

// ---- start-up (startup.cpp) ------------------------------------------------------------------------
// Everything before the main dialog: PM, the script, the hidden main window, the directories, the
// options. Result: TRUE to go on; FALSE when the installer must end (with exit code 0).
BOOL installer_start(PCSZ program_path);
// The library or DLL directory named by a dotted name whose value begins with "W:", made with its
// parents. FALSE when it cannot be made; *dir stays empty when the script names none.
BOOL installer_runtime_dir(PCSZ dotted, std::string* dir);
// The main window procedure of class "VTRLWND".
MRESULT EXPENTRY VtrlWndProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// ---- the main dialog (main_dialog.cpp) ---------------------------------------------------------
MRESULT EXPENTRY MainDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// The disk-space line for `kb` in the script's format. The format is outside input: only a
// format with exactly one integer conversion (and "%%") is used; any other gives a fixed text.
std::string disk_space_text(const std::string& format, int64_t kb);
