# cmake -DPREFIX=<staged prefix> -DAPP_ID=<id> -DVERSION=<project version> -DLIBDIR=<lib folder>
#   -P this file
#
# Checks what `cmake --install` put under PREFIX: exactly the files the package should carry,
# icons of the size their folder claims, and a desktop entry and metainfo file that name the
# installed executable, icon and each other, with the project's version as the newest release.

set(problems "")
macro(problem text)
  string(APPEND problems "  ${text}\n")
endmacro()

set(desktop share/applications/${APP_ID}.desktop)
set(metainfo share/metainfo/${APP_ID}.metainfo.xml)
set(hicolor share/icons/hicolor)
set(expected
  bin/pvcalc
  ${LIBDIR}/pvcalc/pvcalc_printing.so
  ${desktop}
  ${metainfo}
  share/doc/pvcalc/copyright
  share/doc/pvcalc/changelog.Debian.gz
  share/man/man1/pvcalc.1.gz
  ${hicolor}/32x32/apps/pvcalc.png
  ${hicolor}/48x48/apps/pvcalc.png
  ${hicolor}/128x128/apps/pvcalc.png
  ${hicolor}/scalable/apps/pvcalc.svg)

# Anything else installed (a static library, a test, headers) would end up in the .deb.
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
set(missing ${expected})
list(REMOVE_ITEM missing ${installed})
set(unexpected ${installed})
list(REMOVE_ITEM unexpected ${expected})
foreach(path IN LISTS missing)
  problem("missing: ${path}")
endforeach()
foreach(path IN LISTS unexpected)
  problem("not meant to be installed: ${path}")
endforeach()

if(EXISTS ${PREFIX}/bin/pvcalc)
  file(READ ${PREFIX}/bin/pvcalc magic LIMIT 4 HEX)
  execute_process(COMMAND test -x ${PREFIX}/bin/pvcalc RESULT_VARIABLE not_executable)
  if(NOT magic STREQUAL "7f454c46" OR not_executable)
    problem("bin/pvcalc is not an executable ELF file")
  endif()
endif()

# A PNG's IHDR chunk holds width and height as 32-bit big-endian numbers from byte 16.
foreach(size 32 48 128)
  set(png ${PREFIX}/${hicolor}/${size}x${size}/apps/pvcalc.png)
  if(NOT EXISTS ${png})
    continue()
  endif()
  file(READ ${png} head LIMIT 24 HEX)
  string(SUBSTRING "${head}" 0 16 signature)
  string(SUBSTRING "${head}" 32 8 width_hex)
  string(SUBSTRING "${head}" 40 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    problem("${size}x${size} icon is not a PNG file")
  elseif(NOT width EQUAL size OR NOT height EQUAL size)
    problem("${size}x${size} icon is ${width}x${height}")
  endif()
endforeach()
if(EXISTS ${PREFIX}/${hicolor}/scalable/apps/pvcalc.svg)
  file(READ ${PREFIX}/${hicolor}/scalable/apps/pvcalc.svg svg)
  if(NOT svg MATCHES "<svg[ \t\r\n>]")
    problem("scalable icon is not an SVG file")
  endif()
endif()

function(desktop_key file key out)
  file(STRINGS ${file} lines REGEX "^${key}=")
  set(value "")
  if(lines)
    list(GET lines 0 line)
    string(REGEX REPLACE "^${key}=" "" value "${line}")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

if(EXISTS ${PREFIX}/${desktop})
  desktop_key(${PREFIX}/${desktop} Exec exec)
  desktop_key(${PREFIX}/${desktop} Icon icon)
  desktop_key(${PREFIX}/${desktop} StartupWMClass wm_class)
  string(REGEX REPLACE " .*" "" exec_program "${exec}")
  if(NOT EXISTS ${PREFIX}/bin/${exec_program})
    problem("desktop entry starts '${exec_program}', which is not installed in bin/")
  endif()
  # Qt names the window's X class after the executable; panels find the entry by this key.
  if(NOT wm_class STREQUAL exec_program)
    problem("desktop entry's StartupWMClass '${wm_class}' is not the program's name '${exec_program}'")
  endif()
  if(NOT EXISTS ${PREFIX}/${hicolor}/scalable/apps/${icon}.svg)
    problem("desktop entry's icon '${icon}' is not installed in the hicolor theme")
  endif()
endif()

if(EXISTS ${PREFIX}/${metainfo})
  file(READ ${PREFIX}/${metainfo} xml)
  # Releases are listed newest first.
  if(NOT xml MATCHES "<release [^>]*version=\"([^\"]*)\"")
    problem("metainfo lists no release")
  elseif(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    problem("metainfo's newest release is ${CMAKE_MATCH_1}, the project is ${VERSION}")
  endif()
  if(NOT xml MATCHES "<id>([^<]*)</id>" OR NOT CMAKE_MATCH_1 STREQUAL APP_ID)
    problem("metainfo's id is '${CMAKE_MATCH_1}', its file name says ${APP_ID}")
  endif()
  if(NOT xml MATCHES "<icon type=\"stock\">([^<]*)</icon>" OR NOT CMAKE_MATCH_1 STREQUAL icon)
    problem("metainfo's stock icon '${CMAKE_MATCH_1}' is not the desktop entry's '${icon}'")
  endif()
  if(NOT xml MATCHES "<binary>([^<]*)</binary>" OR NOT EXISTS ${PREFIX}/bin/${CMAKE_MATCH_1})
    problem("metainfo provides binary '${CMAKE_MATCH_1}', which is not installed in bin/")
  endif()
endif()

# The package's version is the project's with Debian revision 1; the changelog's newest entry
# must say so, or dpkg and lintian disagree about which version is installed.
set(changelog ${PREFIX}/share/doc/pvcalc/changelog.Debian.gz)
if(EXISTS ${changelog})
  execute_process(COMMAND gzip -dc ${changelog} OUTPUT_VARIABLE text RESULT_VARIABLE failed)
  if(failed OR NOT text MATCHES "^pvcalc \\(([^)]*)\\)")
    problem("changelog.Debian.gz does not start with a 'pvcalc (VERSION)' entry")
  elseif(NOT CMAKE_MATCH_1 STREQUAL "${VERSION}-1")
    problem("changelog's newest entry is ${CMAKE_MATCH_1}, the package is ${VERSION}-1")
  endif()
endif()

if(problems)
  message(FATAL_ERROR "The installed tree under ${PREFIX} is wrong:\n${problems}")
endif()
