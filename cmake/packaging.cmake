# Desktop integration: one application id for the desktop entry, the AppStream metainfo and the
# icon; `cmake --install` puts them in their standard places and CPack makes a .deb of it all.

# The desktop entry, the metainfo and the household file's type, in Catalan, Spanish and English,
# and the package's changelog, written from their templates by quotamira-desktop-files with the
# texts of src/shell/desktop_texts.h and their translations in the .ts files (the build fails when
# one is missing); the screenshots' sizes come from the PNGs themselves.
find_program(GZIP gzip REQUIRED)
set(QUOTAMIRA_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/resources/desktop)
set(QUOTAMIRA_DESKTOP_OUT ${CMAKE_BINARY_DIR}/desktop)
set(QUOTAMIRA_SCREENSHOTS_DIR ${PROJECT_SOURCE_DIR}/resources/screenshots)
set(CPACK_PACKAGE_CONTACT "Quotamira <quotamira@oriventa.cat>")
qt_add_executable(quotamira-desktop-files ${PROJECT_SOURCE_DIR}/tools/desktop_files.cpp)
target_include_directories(quotamira-desktop-files PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(quotamira-desktop-files PRIVATE Qt6::Core)
set(desktop_generated)
set(desktop_templates)
foreach(kind desktop metainfo.xml mime.xml)
  list(APPEND desktop_templates --template ${QUOTAMIRA_DESKTOP_DIR}/${QUOTAMIRA_APP_ID}.${kind}.in
       ${QUOTAMIRA_DESKTOP_OUT}/${QUOTAMIRA_APP_ID}.${kind})
  list(APPEND desktop_generated ${QUOTAMIRA_DESKTOP_OUT}/${QUOTAMIRA_APP_ID}.${kind})
endforeach()
set(desktop_ts)
foreach(ts IN LISTS QUOTAMIRA_TS_FILES)
  list(APPEND desktop_ts --ts ${ts})
endforeach()
file(GLOB QUOTAMIRA_SCREENSHOTS CONFIGURE_DEPENDS ${QUOTAMIRA_SCREENSHOTS_DIR}/*/*.png)
set(QUOTAMIRA_CHANGELOG ${QUOTAMIRA_DESKTOP_OUT}/changelog)
add_custom_command(OUTPUT ${desktop_generated} ${QUOTAMIRA_CHANGELOG}.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUOTAMIRA_DESKTOP_OUT}
  COMMAND quotamira-desktop-files --version ${PROJECT_VERSION} --maintainer ${CPACK_PACKAGE_CONTACT}
          --screenshots ${QUOTAMIRA_SCREENSHOTS_DIR} --changelog ${QUOTAMIRA_CHANGELOG} ${desktop_ts}
          ${desktop_templates}
  # gzipped as Debian keeps changelogs; -n leaves the name and time out, for the same bytes each time
  COMMAND ${GZIP} -9nf ${QUOTAMIRA_CHANGELOG}
  DEPENDS quotamira-desktop-files ${QUOTAMIRA_TS_FILES} ${QUOTAMIRA_SCREENSHOTS}
          ${QUOTAMIRA_DESKTOP_DIR}/${QUOTAMIRA_APP_ID}.desktop.in
          ${QUOTAMIRA_DESKTOP_DIR}/${QUOTAMIRA_APP_ID}.metainfo.xml.in
          ${QUOTAMIRA_DESKTOP_DIR}/${QUOTAMIRA_APP_ID}.mime.xml.in
  VERBATIM)
add_custom_target(quotamira_desktop_files ALL DEPENDS ${desktop_generated} ${QUOTAMIRA_CHANGELOG}.gz)

install(FILES ${QUOTAMIRA_DESKTOP_OUT}/${QUOTAMIRA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUOTAMIRA_DESKTOP_OUT}/${QUOTAMIRA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The household file's type, so that the desktop opens a .quotamira file with the program.
install(FILES ${QUOTAMIRA_DESKTOP_OUT}/${QUOTAMIRA_APP_ID}.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${QUOTAMIRA_APP_ID}.xml)
install(FILES ${QUOTAMIRA_DESKTOP_DIR}/icons/${QUOTAMIRA_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The manual pages, gzipped as Debian keeps them: -n leaves the name and time out, so the same page
# always gives the same bytes. The Catalan one is the default (man1), as Catalan is the program's
# language when the desktop's is none of its three; man finds the Spanish and English ones by the
# reader's locale (es/man1, en/man1).
# Each as resources/man/[LANG/]quotamira.1, installed into share/man/[LANG/]man1.
set(QUOTAMIRA_MAN_FOLDERS "" "es/" "en/")
set(QUOTAMIRA_MAN_PAGES)
foreach(folder IN LISTS QUOTAMIRA_MAN_FOLDERS)
  set(man_source ${PROJECT_SOURCE_DIR}/resources/man/${folder}quotamira.1)
  set(man_out ${CMAKE_BINARY_DIR}/man/${folder}quotamira.1)
  add_custom_command(OUTPUT ${man_out}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${man_source} ${man_out}
    COMMAND ${GZIP} -9nf ${man_out}
    DEPENDS ${man_source}
    VERBATIM)
  list(APPEND QUOTAMIRA_MAN_PAGES ${man_out}.gz)
  install(FILES ${man_out}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${folder}man1)
endforeach()
add_custom_target(quotamira_man_page ALL DEPENDS ${QUOTAMIRA_MAN_PAGES})
# Debian keeps a package's licence terms under the package's own name (not CMAKE_INSTALL_DOCDIR,
# which follows the project's capitalised name).
install(FILES ${PROJECT_SOURCE_DIR}/resources/package/copyright ${QUOTAMIRA_CHANGELOG}.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quotamira)

# Tags of Debian's package checker that cannot be helped, each with its reason.
install(FILES ${PROJECT_SOURCE_DIR}/resources/package/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME quotamira)
# The program as Debian hardens its own: the relocations read-only once resolved at start. And,
# stripped, without the compilers' version notes, as dh_strip leaves a packaged program.
target_link_options(quotamira PRIVATE LINKER:-z,relro LINKER:-z,now)
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/quotamira\" COMMAND_ERROR_IS_FATAL ANY)
endif()")

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  add_test(NAME desktop_entry_valid
           COMMAND ${DESKTOP_FILE_VALIDATE} ${QUOTAMIRA_DESKTOP_OUT}/${QUOTAMIRA_APP_ID}.desktop)
  set_tests_properties(desktop_entry_valid PROPERTIES LABELS desktop)
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  add_test(NAME appstream_metainfo_valid
           COMMAND ${APPSTREAMCLI} validate --no-net ${QUOTAMIRA_DESKTOP_OUT}/${QUOTAMIRA_APP_ID}.metainfo.xml)
  set_tests_properties(appstream_metainfo_valid PROPERTIES LABELS desktop)
endif()

# Every text the desktop shows about the program in English, Catalan and Spanish: a template line
# written as plain text instead of through desktop_texts.h would leave a language out.
add_test(NAME desktop_files_three_languages
         COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tests/desktop/three_languages.py
                 ${desktop_generated})
set_tests_properties(desktop_files_three_languages PROPERTIES LABELS desktop)

# And the build stops when a language is missing: here the English translations are left out.
set(desktop_ts_without_english)
foreach(ts IN LISTS QUOTAMIRA_TS_FILES)
  if(NOT ts MATCHES "_en\\.ts$")
    list(APPEND desktop_ts_without_english --ts ${ts})
  endif()
endforeach()
add_test(NAME desktop_files_stop_without_a_language
         COMMAND quotamira-desktop-files --version ${PROJECT_VERSION} --maintainer ${CPACK_PACKAGE_CONTACT}
                 --screenshots ${QUOTAMIRA_SCREENSHOTS_DIR}
                 --changelog ${CMAKE_BINARY_DIR}/desktop-language-check/changelog ${desktop_ts_without_english}
                 --template ${QUOTAMIRA_DESKTOP_DIR}/${QUOTAMIRA_APP_ID}.desktop.in
                 ${CMAKE_BINARY_DIR}/desktop-language-check/${QUOTAMIRA_APP_ID}.desktop)
set_tests_properties(desktop_files_stop_without_a_language PROPERTIES LABELS desktop
  PASS_REGULAR_EXPRESSION "no en translation of \"Calculadora del cost dels préstecs\" in the .ts files")

# Each manual page as man reads it (UTF-8 through preconv), without a warning from groff.
find_program(PRECONV preconv)
find_program(GROFF groff)
if(PRECONV AND GROFF)
  foreach(folder IN LISTS QUOTAMIRA_MAN_FOLDERS)
    string(REPLACE "/" "" lang "${folder}")
    set(test man_page_valid)
    if(lang)
      set(test man_page_valid_${lang})
    endif()
    add_test(NAME ${test} COMMAND sh -c "\"$0\" \"$1\" | \"$2\" -man -ww -z" ${PRECONV}
                                  ${PROJECT_SOURCE_DIR}/resources/man/${folder}quotamira.1 ${GROFF})
    set_tests_properties(${test} PROPERTIES LABELS desktop FAIL_REGULAR_EXPRESSION "warning|error")
  endforeach()
endif()

# A .quotamira file opened as a file manager opens it (gio open), from a scratch install.
find_program(GIO gio)
find_program(UPDATE_MIME_DATABASE update-mime-database)
find_program(UPDATE_DESKTOP_DATABASE update-desktop-database)
if(BUILD_TESTING AND GIO AND UPDATE_MIME_DATABASE AND UPDATE_DESKTOP_DATABASE)
  add_test(NAME desktop_opens_household_file
           COMMAND ${PROJECT_SOURCE_DIR}/tests/desktop/open_from_file_manager.sh ${CMAKE_BINARY_DIR}
                   $<TARGET_FILE:quotamira-scenario> ${CMAKE_BINARY_DIR}/desktop-open-check)
  set_tests_properties(desktop_opens_household_file PROPERTIES LABELS desktop ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endif()

# The program as installed starts, finding every library it needs, charts and printing included.
if(BUILD_TESTING)
  add_test(NAME installed_program_starts
           COMMAND ${PROJECT_SOURCE_DIR}/tests/desktop/installed_program_starts.sh ${CMAKE_BINARY_DIR}
                   ${CMAKE_BINARY_DIR}/installed-program-check)
  set_tests_properties(installed_program_starts PROPERTIES LABELS "desktop;paper")
endif()

set(CPACK_PACKAGE_NAME quotamira)
set(CPACK_PACKAGE_VENDOR "Quotamira")
set(CPACK_PACKAGE_HOMEPAGE_URL "${QUOTAMIRA_HOST_CONSUM}")
# The users read Catalan: the summary and description are Catalan first, with English beside them.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculadora de préstecs de la llar (household loan calculator)")
# CPack puts the summary before this as the description's first line.
# Lines within 72 columns: Debian's tools show the description as it is, in 80-column terminals.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quotamira ajuda les llars de Catalunya a veure què els costen avui els
préstecs i què els costaria canviar-los: renovar la hipoteca o
demanar-ne una de nova, demanar un préstec personal o reagrupar tots els
deutes en una hipoteca. A partir de les dades dels últims rebuts, mostra
les quotes mensuals, els quadres d'amortització i quina part dels
ingressos mensuals es destina a pagar préstecs. Cada pas es pot exportar
a un full de càlcul. El programa parla català, castellà i anglès.

Quotamira helps a household in Catalonia see what its loans cost today
and what it would cost to change them: renewing the mortgage or taking a
new one, taking a new personal loan, or regrouping all debts into one
mortgage. From the figures of the last receipts it shows the monthly
instalments, the amortisation schedules and which share of the monthly
income goes to loan instalments. Each step can be exported to a
spreadsheet workbook. The program speaks Catalan, Spanish and English.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libxlsxwriter is loaded when the first workbook is written, so dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libxlsxwriter${QUOTAMIRA_XLSXWRITER_SOVERSION}")
# Workbooks are handed to the desktop: opening one needs a spreadsheet program.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "libreoffice-calc | gnumeric, qt6-translations-l10n, fonts-comic-neue, xdg-utils")
set(CPACK_STRIP_FILES ON)
# No maintainer scripts: CPack would add ldconfig calls for any shared object under usr/lib, even a
# private one in usr/lib/quotamira that ldconfig never reads. The program has none (every part is
# linked in), and lintian in CI tells if one comes back.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)

find_program(DPKG_DEB dpkg-deb)
find_program(FILE_COMMAND file)
if(DPKG_DEB AND FILE_COMMAND)
  add_test(NAME package_contents
           COMMAND ${CMAKE_COMMAND} -DCPACK_CONFIG=${CMAKE_BINARY_DIR}/CPackConfig.cmake
                   -DWORK=${CMAKE_BINARY_DIR}/package-check
                   -DMETAINFO=${QUOTAMIRA_DESKTOP_OUT}/${QUOTAMIRA_APP_ID}.metainfo.xml
                   -DSCREENSHOTS=${QUOTAMIRA_SCREENSHOTS_DIR}
                   -DXLSXWRITER_SONAME=${QUOTAMIRA_XLSXWRITER_SONAME}
                   -P ${PROJECT_SOURCE_DIR}/cmake/check_package.cmake)
  set_tests_properties(package_contents PROPERTIES LABELS desktop)
endif()
