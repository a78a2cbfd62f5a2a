# The Windows build: the Qt-free libraries, vtex.exe, and a portable program directory around it
enable_language(RC)
# (settings.ini, the language files and the work tree convt/), as the Linux build leaves one.
foreach(folder platform config compiler fileops import steam)
  add_subdirectory(src/${folder})
endforeach()

set(resources ${PROJECT_SOURCE_DIR}/resources)
file(GLOB shipped_languages CONFIGURE_DEPENDS RELATIVE ${resources} ${resources}/languages/*.ini)
foreach(file settings.ini language.ini ${shipped_languages})
  configure_file(${resources}/${file} ${TAVRIX_PROGRAM_DIR}/${file} COPYONLY)
endforeach()
file(MAKE_DIRECTORY
  ${TAVRIX_PROGRAM_DIR}/convt/hl2/materialsrc/animated
  ${TAVRIX_PROGRAM_DIR}/convt/hl2/materials/animated
  ${TAVRIX_PROGRAM_DIR}/convt/imports)

# Every program reads and prints UTF-8 whatever the system's code page: its manifest asks for the
# UTF-8 active code page, and each main takes its arguments through
# platform/ProgramStart.h, which reads them as UTF-8.
set(TAVRIX_WINDOWS_MANIFEST ${PROJECT_SOURCE_DIR}/resources/windows/utf8.rc)
function(tavrix_windows_program target)
  target_sources(${target} PRIVATE ${TAVRIX_WINDOWS_MANIFEST})
endfunction()
tavrix_windows_program(vtex)
