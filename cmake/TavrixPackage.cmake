# What an install puts where, and the Debian package that CPack makes of it (tools/package).

# The project's programs besides `tavrix`: it finds them beside itself in a portable folder and
# in libexec/tavrix when installed (src/platform/OwnProgram.h), so both places are fixed here.
# A new program joins by its target on this list.
set(TAVRIX_COMPANION_TARGETS
  tavrix_decode
  tavrix_dialog
  vtex)

# Everything a program directory or a package needs, in one target.
add_custom_target(tavrix_programs)
add_dependencies(tavrix_programs tavrix ${TAVRIX_COMPANION_TARGETS})

# Folders as Debian makes them, whatever the umask of whoever packages.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS tavrix RUNTIME DESTINATION bin)
install(TARGETS ${TAVRIX_COMPANION_TARGETS} RUNTIME DESTINATION libexec/tavrix)

# The defaults each player's program directory is made from at the first start.
set(resources ${PROJECT_SOURCE_DIR}/resources)
install(FILES ${resources}/settings.ini ${resources}/language.ini DESTINATION share/tavrix)
install(DIRECTORY ${resources}/languages/ DESTINATION share/tavrix/languages
        FILES_MATCHING PATTERN "*.ini")

# The desktop's menu, its icon, the software centres' metadata, the manual and the copyright.
set(package ${resources}/package)
install(FILES ${package}/tavrix.desktop DESTINATION share/applications)
install(FILES ${resources}/icons/tavrix.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${package}/tavrix.metainfo.xml DESTINATION share/metainfo
        RENAME io.github.tavrix.Tavrix.metainfo.xml)
install(FILES ${package}/copyright DESTINATION share/doc/tavrix)
# Debian keeps manuals and changelogs compressed, without a time stamp in the gzip header.
foreach(file tavrix.1 changelog)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/package/${file}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/package
    COMMAND gzip -9nc ${package}/${file} > ${CMAKE_BINARY_DIR}/package/${file}.gz
    DEPENDS ${package}/${file} VERBATIM)
endforeach()
add_custom_target(tavrix_package_docs ALL
  DEPENDS ${CMAKE_BINARY_DIR}/package/tavrix.1.gz ${CMAKE_BINARY_DIR}/package/changelog.gz)
add_dependencies(tavrix_programs tavrix_package_docs)
install(FILES ${CMAKE_BINARY_DIR}/package/tavrix.1.gz DESTINATION share/man/man1)
# A package without a Debian revision is native: its changelog is changelog.gz.
install(FILES ${CMAKE_BINARY_DIR}/package/changelog.gz DESTINATION share/doc/tavrix)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrix)
set(CPACK_PACKAGE_VENDOR "Tavrix")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT
    "Tavrix maintainers <maintainers@users.noreply.c-seed-9fa63c25.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "spray logo maker for Source-engine games")
# The synopsis is the summary above; CPack indents these lines.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tavrix turns ordinary pictures into custom spray logos for Source-engine
games (Half-Life 2: Deathmatch, Counter-Strike: Source and Source mods):
every picture becomes a compiled texture and a material in the game's logo
folder, or all pictures together become one animated spray. Pictures can
also come from an animated GIF or from a Half-Life 1 spray file.

The command tavrix does the same without a window.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugins at run time, where dpkg-shlibdeps does not look.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_STRIP_FILES ON)
include(CPack)
