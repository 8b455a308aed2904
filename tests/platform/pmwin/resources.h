// Ids of the window-service tests' resources (resources.cpp).
#pragma once

enum {
  DLG_FIELDS = 800,
  ID_NAME = 801,
  ID_HOLE1 = 4021,
  ID_HOLE2 = 120,
  ID_HOLE3 = 4022,
  ID_COUNT = 8359,
  DLG_LIST = 303,
  ID_LIST = 302,
  DLG_OTHERS = 400,
  ID_CHECK1 = 201,
  ID_CHECK2 = 202,
  ID_SLIDER = 401,
  ID_ICON = 1005,
  DLG_BOX = 9000,
  MENU_MAIN = 98,
};
