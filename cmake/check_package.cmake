# Builds the .deb into a scratch folder and checks what a Debian user relies on:
#   cmake -DCPACK_CONFIG=<build>/CPackConfig.cmake -DWORK=<folder> -DMETAINFO=<file>
#         -DSCREENSHOTS=<folder> -DXLSXWRITER_SONAME=<name> -P check_package.cmake
# - /usr/share/doc/quotamira/copyright in the machine-readable format;
# - the program's manual pages in Catalan, Spanish and English, gzipped;
# - the program stripped of its symbols;
# - the library loaded on demand declared, and a spreadsheet program recommended;
# - every screenshot the metainfo names, in each language, exists with the width and height it
#   declares.

function(fail what)
  message(FATAL_ERROR "package check: ${what}")
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND cpack --config "${CPACK_CONFIG}" -G DEB -B "${WORK}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  fail("cpack failed:\n${out}")
endif()
file(GLOB debs "${WORK}/*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
  fail("expected one .deb in ${WORK}, found ${count}")
endif()

execute_process(COMMAND dpkg-deb -x "${debs}" "${WORK}/root" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  fail("dpkg-deb could not unpack ${debs}")
endif()

set(copyright "${WORK}/root/usr/share/doc/quotamira/copyright")
if(NOT EXISTS "${copyright}")
  fail("no /usr/share/doc/quotamira/copyright")
endif()
file(STRINGS "${copyright}" first LIMIT_COUNT 1)
if(NOT first STREQUAL "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
  fail("copyright is not in the machine-readable format: ${first}")
endif()

# Every program on the path has its manual page, gzipped: the Catalan one by default, the Spanish
# and English ones where man looks for them in those languages.
foreach(folder "" "es/" "en/")
  set(man_page "/usr/share/man/${folder}man1/quotamira.1.gz")
  if(NOT EXISTS "${WORK}/root${man_page}")
    fail("no ${man_page}")
  endif()
  execute_process(COMMAND file -b "${WORK}/root${man_page}" OUTPUT_VARIABLE kind)
  if(NOT kind MATCHES "^gzip compressed")
    fail("${man_page} is not gzipped: ${kind}")
  endif()
endforeach()

execute_process(COMMAND file -b "${WORK}/root/usr/bin/quotamira" OUTPUT_VARIABLE kind)
if(NOT kind MATCHES ", stripped")
  fail("/usr/bin/quotamira is not stripped: ${kind}")
endif()

foreach(field Depends Recommends)
  execute_process(COMMAND dpkg-deb -f "${debs}" ${field} OUTPUT_VARIABLE ${field} OUTPUT_STRIP_TRAILING_WHITESPACE)
endforeach()
# Debian names a library's package after its soname: libxlsxwriter.so.4 is in libxlsxwriter4.
if(NOT XLSXWRITER_SONAME MATCHES "^lib.+\\.so\\.[0-9]+$")
  fail("the run-time name of libxlsxwriter is not a soname: '${XLSXWRITER_SONAME}'")
endif()
string(REGEX REPLACE "^(.*)\\.so\\.([0-9]+)$" "\\1\\2" xlsxwriter_package "${XLSXWRITER_SONAME}")
if(NOT Depends MATCHES "(^|, )${xlsxwriter_package}($|,| )")
  fail("Depends lacks ${xlsxwriter_package}, the package of ${XLSXWRITER_SONAME}: ${Depends}")
endif()
if(NOT Recommends MATCHES "libreoffice-calc \\| gnumeric")
  fail("Recommends lacks a spreadsheet program: ${Recommends}")
endif()

# Screenshots: <image ...width="W" height="H">https://.../LANG/NAME.png</image>
file(READ "${METAINFO}" xml)
string(REGEX MATCHALL "<image[^>]*>[^<]*</image>" images "${xml}")
if(NOT images)
  fail("the metainfo names no screenshot")
endif()
foreach(image IN LISTS images)
  string(REGEX MATCH "width=\"([0-9]+)\"" _ "${image}")
  set(width "${CMAKE_MATCH_1}")
  string(REGEX MATCH "height=\"([0-9]+)\"" _ "${image}")
  set(height "${CMAKE_MATCH_1}")
  string(REGEX MATCH "/([a-z]+/[^/<]+\\.png)</image>" _ "${image}")
  set(png "${SCREENSHOTS}/${CMAKE_MATCH_1}")
  if(NOT EXISTS "${png}")
    fail("screenshot ${CMAKE_MATCH_1} named in the metainfo is not in ${SCREENSHOTS}")
  endif()
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  file(READ "${png}" header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${header}" 0 8 w_hex)
  string(SUBSTRING "${header}" 8 8 h_hex)
  math(EXPR actual_width "0x${w_hex}")
  math(EXPR actual_height "0x${h_hex}")
  if(NOT actual_width EQUAL width OR NOT actual_height EQUAL height)
    fail("${png} is ${actual_width}x${actual_height}, the metainfo says ${width}x${height}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
