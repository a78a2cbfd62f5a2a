# The Windows build: the Qt-free libraries, tavrix.exe, tavrix-decode.exe and vtex.exe, in a
# portable program directory as the Linux build leaves one (settings.ini, the language files and
# the work tree convt/, which src/app makes).
enable_language(RC)
foreach(folder platform config compiler fileops import steam picture sizing spray decoder app)
  add_subdirectory(src/${folder})
endforeach()

# Every program reads and prints UTF-8 whatever the system's code page: its manifest asks for the
# UTF-8 active code page, and each main takes its arguments through
# platform/ProgramStart.h, which reads them as UTF-8.
set(TAVRIX_WINDOWS_MANIFEST ${PROJECT_SOURCE_DIR}/resources/windows/utf8.rc)
function(tavrix_windows_program target)
  target_sources(${target} PRIVATE ${TAVRIX_WINDOWS_MANIFEST})
endfunction()
foreach(program vtex tavrix tavrix_decode)
  tavrix_windows_program(${program})
endforeach()
