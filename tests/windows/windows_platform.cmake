# The tests of windows that are placed, owned and shown over one another, a second time on the
# windows platform: there frames and owners are the system's, and differ from offscreen. One at a
# time, since they share the display and its focus. Form1's layout test only where it places the
# window: its font checks need the faces of a Windows desktop, which Wine does not have.
set(windows_platform_tests
  "about_box_tests"
  "sheet_behaviour_test"
  "sheet_with_main_window_test"
  "tst_toolkit_windows"
  "tst_form1_windows"
  "tst_form1_layout clientAreaSizeColourAndPlace startShowsOnlyTheBanner")
foreach(entry ${windows_platform_tests})
  separate_arguments(command UNIX_COMMAND "${entry}")
  list(GET command 0 name)
  if(NOT TARGET ${name})
    message(FATAL_ERROR "windows-platform test ${name}: no such test program")
  endif()
  add_test(NAME ${name}.windows_platform COMMAND ${command})
  set_tests_properties(${name}.windows_platform PROPERTIES
    ENVIRONMENT QT_QPA_PLATFORM=windows LABELS windows-platform RESOURCE_LOCK display
    TIMEOUT 300)
endforeach()
# The About box's lines at twice the scale, where the system draws the text.
add_test(NAME about_box_lines_at_scale_2.windows_platform COMMAND about_box_tests everyLineStandsClear)
set_tests_properties(about_box_lines_at_scale_2.windows_platform PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=windows;QT_SCALE_FACTOR=2" LABELS windows-platform
  RESOURCE_LOCK display TIMEOUT 300)
