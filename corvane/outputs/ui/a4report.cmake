# The A4 report window in the build, included once by the program's CMakeLists.txt after the
# corvane_gui target exists; its report template is shipped with the listings' (archives.cmake).
include_guard(GLOBAL)

target_sources(corvane_gui PRIVATE
  outputs/ui/frmprna4.cpp
  outputs/ui/frmprna4.h)
target_link_libraries(corvane_gui PUBLIC corvane_outputs platform_dbgrid platform_report)
