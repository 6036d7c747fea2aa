# Desktop integration: one application id for the desktop entry, the AppStream metainfo and the
# icon; `cmake --install` puts them in their standard places and CPack makes a .deb of it all.

set(QUOTAMIRA_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/resources/desktop)
install(FILES ${QUOTAMIRA_DESKTOP_DIR}/${QUOTAMIRA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUOTAMIRA_DESKTOP_DIR}/${QUOTAMIRA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${QUOTAMIRA_DESKTOP_DIR}/icons/${QUOTAMIRA_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  add_test(NAME desktop_entry_valid
           COMMAND ${DESKTOP_FILE_VALIDATE} ${QUOTAMIRA_DESKTOP_DIR}/${QUOTAMIRA_APP_ID}.desktop)
  set_tests_properties(desktop_entry_valid PROPERTIES LABELS desktop)
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  add_test(NAME appstream_metainfo_valid
           COMMAND ${APPSTREAMCLI} validate --no-net ${QUOTAMIRA_DESKTOP_DIR}/${QUOTAMIRA_APP_ID}.metainfo.xml)
  set_tests_properties(appstream_metainfo_valid PROPERTIES LABELS desktop)
endif()

set(CPACK_PACKAGE_NAME quotamira)
set(CPACK_PACKAGE_VENDOR "Quotamira")
set(CPACK_PACKAGE_CONTACT "Quotamira <quotamira@oriventa.cat>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "What your loans cost today and what changing them would cost")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-comic-neue, xdg-utils")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
