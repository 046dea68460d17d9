# `cmake --install` of the build tree into a scratch DESTDIR, as a package would lay it out
# (prefix /usr), then: every file in its place, each icon of the size its folder says, the menu
# entry's program, icon and file type installed, and the installed programs running with no
# build tree.
#   cmake -DBUILD_DIR=… -DWORK_DIR=… -DGUI=ON|OFF [-DVALIDATE=desktop-file-validate]
#         [-DUPDATE_MIME=update-mime-database] -P this
cmake_minimum_required(VERSION 3.22)
foreach(var BUILD_DIR WORK_DIR GUI)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} not given")
  endif()
endforeach()

set(root ${WORK_DIR}/root)
set(usr ${root}/usr)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(ENV{DESTDIR} ${root})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
unset(ENV{DESTDIR})
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}")
endif()

set(failures "")
macro(fail text)
  string(APPEND failures "  ${text}\n")
endmacro()

set(icon_sizes 16 32 48 64 128 256)
set(expected bin/daimo-cli)
if(GUI)
  list(APPEND expected bin/daimo bin/daimo-cli-book share/applications/daimo.desktop
    share/mime/packages/daimo.xml
    share/icons/hicolor/scalable/apps/daimo.svg share/fonts/truetype/daimo/DaimoSymbols.ttf)
  foreach(n ${icon_sizes})
    list(APPEND expected share/icons/hicolor/${n}x${n}/apps/daimo.png)
  endforeach()
endif()
foreach(f ${expected})
  if(NOT EXISTS ${usr}/${f})
    fail("missing: /usr/${f}")
  endif()
endforeach()

if(GUI)
  # A PNG's width and height are the two big-endian words after its IHDR tag.
  foreach(n ${icon_sizes})
    set(png ${usr}/share/icons/hicolor/${n}x${n}/apps/daimo.png)
    if(EXISTS ${png})
      file(READ ${png} ihdr OFFSET 12 LIMIT 12 HEX)
      string(SUBSTRING "${ihdr}" 8 8 wh)
      string(SUBSTRING "${ihdr}" 16 8 hh)
      math(EXPR w "0x${wh}")
      math(EXPR h "0x${hh}")
      if(NOT ihdr MATCHES "^49484452" OR NOT w EQUAL n OR NOT h EQUAL n)
        fail("${n}x${n}/apps/daimo.png is ${w}x${h}")
      endif()
    endif()
  endforeach()

  # The menu entry: both names, and what Exec and Icon name is installed.
  set(desktop ${usr}/share/applications/daimo.desktop)
  if(EXISTS ${desktop})
    file(STRINGS ${desktop} lines ENCODING UTF-8)
    foreach(key "Name=Daimo" "Name[zh_CN]=岱墨" "Exec=daimo %f" "Icon=daimo" "Type=Application"
        "MimeType=application/x-daimo-project;")
      if(NOT key IN_LIST lines)
        fail("daimo.desktop has no line ${key}")
      endif()
    endforeach()
    if(VALIDATE)
      execute_process(COMMAND ${VALIDATE} ${desktop} RESULT_VARIABLE rc
        OUTPUT_VARIABLE out ERROR_VARIABLE out)
      if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
        fail("desktop-file-validate: ${out}")
      endif()
    endif()
  endif()

  # The file type, compiled as the package's trigger does: .daimo files, and a project file
  # by its first member whatever its name.
  if(UPDATE_MIME AND EXISTS ${usr}/share/mime/packages/daimo.xml)
    set(mime ${WORK_DIR}/mime)
    file(COPY ${usr}/share/mime/packages DESTINATION ${mime})
    execute_process(COMMAND ${UPDATE_MIME} ${mime} RESULT_VARIABLE rc
      OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(EXISTS ${mime}/globs2)
      file(READ ${mime}/globs2 globs)
    endif()
    if(EXISTS ${mime}/magic)
      file(READ ${mime}/magic magic HEX)
    endif()
    string(HEX "\"format\": \"daimo-project\"" signature)
    if(NOT rc EQUAL 0 OR NOT EXISTS ${mime}/application/x-daimo-project.xml
        OR NOT globs MATCHES "application/x-daimo-project:\\*\\.daimo"
        OR NOT magic MATCHES "${signature}")
      fail("update-mime-database: status ${rc}, ${out}, globs: ${globs}")
    endif()
  endif()
endif()

# The installed programs, started outside the build tree with a configuration of their own.
set(ENV{XDG_CONFIG_HOME} ${WORK_DIR}/config)
set(ENV{QT_QPA_PLATFORM} offscreen)
set(forms "")
if(EXISTS ${usr}/bin/daimo-cli)
  execute_process(COMMAND ${usr}/bin/daimo-cli --list WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "Form1" OR NOT out MATCHES "Form20")
    fail("daimo-cli --list: status ${rc}, ${out}${err}")
  endif()
  string(REGEX MATCHALL "Form[0-9]+" forms "${out}")
endif()
if(GUI AND EXISTS ${usr}/bin/daimo)
  # Every page shown, calculated and saved by the installed program, away from the build tree.
  execute_process(COMMAND ${usr}/bin/daimo --screenshots ${WORK_DIR}/shots
    WORKING_DIRECTORY ${WORK_DIR} TIMEOUT 120
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    fail("daimo --screenshots: status ${rc}, ${out}${err}")
  endif()
  foreach(form ${forms})
    if(NOT EXISTS ${WORK_DIR}/shots/${form}.png)
      fail("the installed daimo saved no picture of ${form}")
    endif()
  endforeach()
endif()

if(failures)
  message(FATAL_ERROR "the installed tree is not complete:\n${failures}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
