# The main window's system-file commands and the workbook export, included once by the program's
# CMakeLists.txt after the vendaro_gui target exists.
include_guard(GLOBAL)

target_sources(vendaro_gui PRIVATE
  core/ui/SystemCommands.cpp
  core/ui/SystemCommands.h)
