# Run as a script (cmake -DSOURCES=<list file> -DSTAMP=<file> -P CheckIncludes.cmake): fails when
# a source file includes a header through "..", which would reach past the include folders that
# keep the libraries' layers apart.
file(STRINGS ${SOURCES} files)
set(offenders)
foreach(source IN LISTS files)
  file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]*\\.\\.[/\\\\]")
  foreach(line IN LISTS lines)
    list(APPEND offenders "${source}: ${line}")
  endforeach()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " text)
  message(FATAL_ERROR "Includes through \"..\" pass around the layers; include \"library/X.h\":\n  ${text}")
endif()
file(TOUCH ${STAMP})
