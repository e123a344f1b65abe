# Cross-built for Windows on Linux: CTest runs each test program under Wine, through
# wine_run.sh, with a prefix of the build's own and the DLLs found where they were built.
find_program(PVCALC_WINE wine)
find_program(PVCALC_WINEBOOT wineboot)
if(NOT PVCALC_WINE OR NOT PVCALC_WINEBOOT)
  message(FATAL_ERROR "The Windows tests run under Wine: install the Debian packages wine wine64")
endif()

# The MinGW runtime DLLs, where the compiler keeps them.
set(dll_dirs "")
include(${PROJECT_SOURCE_DIR}/packaging/windows/mingw_runtime.cmake)
pvcalc_mingw_runtime(mingw_runtime)
foreach(found ${mingw_runtime})
  get_filename_component(dir "${found}" DIRECTORY)
  list(APPEND dll_dirs "${dir}")
endforeach()
if(QT6_INSTALL_PREFIX)
  list(APPEND dll_dirs "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
endif()
list(REMOVE_DUPLICATES dll_dirs)

# The offscreen platform on Windows reads fonts from one folder: the faces the Linux tests see.
set(PVCALC_WINE_FONT_DIR ${CMAKE_BINARY_DIR}/wine-fonts)
file(GLOB cjk_fonts /usr/share/fonts/truetype/arphic/*.ttc /usr/share/fonts/opentype/noto/*CJK*.ttc)
if(NOT cjk_fonts)
  message(FATAL_ERROR "No CJK fonts found: install fonts-arphic-uming fonts-arphic-ukai fonts-noto-cjk")
endif()
file(GLOB latin_fonts /usr/share/fonts/truetype/dejavu/*.ttf)
set(font_files ${cjk_fonts} ${latin_fonts})
file(REMOVE_RECURSE ${PVCALC_WINE_FONT_DIR})
file(MAKE_DIRECTORY ${PVCALC_WINE_FONT_DIR})
foreach(font ${font_files})
  get_filename_component(name "${font}" NAME)
  file(CREATE_LINK "${font}" "${PVCALC_WINE_FONT_DIR}/${name}" SYMBOLIC)
endforeach()

set(PVCALC_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine_run.sh ${PVCALC_WINE_PREFIX}
    ${PVCALC_WINE_FONT_DIR} ${dll_dirs} --)

# The kit's Qt Chinese texts beside the test programs, where the deployed program has them.
set(qt_chinese ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}/qtbase_zh_CN.qm)
if(NOT EXISTS ${qt_chinese})
  message(FATAL_ERROR "${qt_chinese} is missing: build the kit anew with build-kit.sh")
endif()
foreach(dir about main_window record reliability report resources toolkit total_weight)
  file(COPY ${qt_chinese} DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/${dir}/translations)
endforeach()
