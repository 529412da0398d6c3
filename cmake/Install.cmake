# Installing Tarvel (`cmake --install build [--prefix DIR]`) and packaging it as a Debian
# package (`cpack --config build/CPackConfig.cmake -B build/package`). The programs carry
# their templates, sample picture and interface skin inside; the data folder holds the links
# strip's links and logos and the user guide; everything a user writes goes to the per-user folders.
include(GNUInstallDirs)

install(TARGETS tarvel tarvel-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/link DESTINATION ${CMAKE_INSTALL_DATADIR}/tarvel)
# The user guides (Chinese, and English for the English interface) that "作者主页" and "服务邮箱"
# open while no address is set.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/guide DESTINATION ${CMAKE_INSTALL_DATADIR}/tarvel)

set(tarvel_app_id io.github.tarvel.Tarvel)
install(FILES ${PROJECT_SOURCE_DIR}/resources/${tarvel_app_id}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/${tarvel_app_id}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The icon theme tree drawn at build time by tarvel-art (tools/CMakeLists.txt).
install(DIRECTORY ${TARVEL_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Manual pages and the changelog are installed compressed, as Debian expects; gzip -n keeps
# the bytes free of time stamps.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(tarvel_compressed)
foreach(source docs/tarvel.1 docs/tarvel-cli.1 docs/changelog)
  get_filename_component(name ${source} NAME)
  set(output ${CMAKE_BINARY_DIR}/docs/${name}.gz)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/docs
    COMMAND sh -c "${GZIP_PROGRAM} -9 -n -c '${PROJECT_SOURCE_DIR}/${source}' > '${output}'"
    DEPENDS ${PROJECT_SOURCE_DIR}/${source}
    VERBATIM)
  list(APPEND tarvel_compressed ${output})
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${tarvel_compressed})
install(FILES ${CMAKE_BINARY_DIR}/docs/tarvel.1.gz ${CMAKE_BINARY_DIR}/docs/tarvel-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# COPYING beside the notices: the About window names both where they are installed.
install(FILES ${PROJECT_SOURCE_DIR}/docs/user-guide.md ${PROJECT_SOURCE_DIR}/docs/copyright ${PROJECT_SOURCE_DIR}/COPYING
              ${CMAKE_BINARY_DIR}/docs/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/tarvel)  # Debian's place: the package's name

# The Debian package.
set(TARVEL_PACKAGE_MAINTAINER "Tarvel developers <tarvel@packages.invalid>" CACHE STRING
    "The Maintainer field of the Debian package: set your name and address when you publish it")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tarvel")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/COPYING)
set(CPACK_PACKAGE_CONTACT ${TARVEL_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn a picture into a classic Winamp skin")
# CPack puts the summary on the Description field's first line, this text below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tarvel turns one photo or drawing into a complete skin for the classic
interface of the Winamp player, which Audacious, qmmp and Webamp read too.
Every background of the skin is cut from the picture and every glyph is
embossed onto it. The desktop tool shows a live preview of the player's
windows; tarvel-cli builds, previews and checks skins from the command line.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TARVEL_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The interface draws Chinese text with the WenQuanYi fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-zenhei, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xfonts-wqy")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)

# The staged installation and the package are checked by the test suite; each test skips
# (status 77) when its checking tools are not installed.
if(BUILD_TESTING)
  add_test(NAME install_tree COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-install ${CMAKE_BINARY_DIR})
  add_test(NAME debian_package COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-package ${CMAKE_BINARY_DIR})
  set_tests_properties(install_tree debian_package PROPERTIES SKIP_RETURN_CODE 77)
endif()
