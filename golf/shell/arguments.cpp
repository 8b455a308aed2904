// The command line: its only setting is the first argument, whose number chooses the background
// picture.
#include "golf/shell/globals.h"
#include "golf/shell/shell.h"
#include "golf/data/number_text.h"

VOID take_arguments(int argc, char* argv[]) {
  argcount = (SHORT)argc;
  if (argcount >= 2)
    argument = (SHORT)number_from_text(argv[1]);  // the low 16 bits: 65537 is 1
  else
    argument = 99;
}
