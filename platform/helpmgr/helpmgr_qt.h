// The Qt side of the help manager, for tests and the layer's other areas: the help window of an
// instance. Programs never include this header.
#pragma once

#include "os2def.h"

#include <QWidget>

// The help window of the instance (its QTextBrowser shows the panel), or nullptr when the
// instance has none open.
QWidget* helpmgr_window(HWND hwndHelpInstance);
