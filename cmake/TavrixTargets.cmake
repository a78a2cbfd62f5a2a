# Helpers that give every target of the project the same warnings, sanitizers and layout.

# Warnings are errors only where the project's own scripts build (TAVRIX_WERROR): another
# compiler's new warning must not stop a user's or packager's build.
set(TAVRIX_WARNINGS -Wall -Wextra -Wpedantic)
if(TAVRIX_WERROR)
  list(APPEND TAVRIX_WARNINGS -Werror)
endif()
set(TAVRIX_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)

if(TAVRIX_SANITIZE)
  add_compile_options(${TAVRIX_SANITIZER_FLAGS})
  add_link_options(-fsanitize=address,undefined)
  # The standard library checks its own preconditions too: an empty optional dereferenced, an
  # index past a span or vector. The fuzz targets are built here as well.
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

# ThreadSanitizer watches the code that runs on several threads; its CI build compiles only the
# tests of that code (tools/test-all).
option(TAVRIX_THREAD_SANITIZE "Build with ThreadSanitizer" OFF)
if(TAVRIX_THREAD_SANITIZE)
  if(TAVRIX_SANITIZE)
    message(FATAL_ERROR "ThreadSanitizer and AddressSanitizer need builds of their own")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# Every header of src is compiled on its own, so that each includes what it uses. Only the
# normal build of the project's scripts does it, which keeps the other builds of CI short.
if(TAVRIX_WERROR AND NOT TAVRIX_SANITIZE)
  set(TAVRIX_HEADER_CHECK_DEFAULT ON)
else()
  set(TAVRIX_HEADER_CHECK_DEFAULT OFF)
endif()
option(TAVRIX_HEADER_CHECK "Compile every header of src on its own" ${TAVRIX_HEADER_CHECK_DEFAULT})

# libFuzzer needs clang; elsewhere each fuzz target is a program that replays its corpus.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(TAVRIX_LIBFUZZER ON)
else()
  set(TAVRIX_LIBFUZZER OFF)
endif()

# libFuzzer steers by the coverage of the code under test, which lives in the libraries: in the
# sanitizer build every target carries the coverage instrumentation.
if(TAVRIX_SANITIZE AND TAVRIX_LIBFUZZER)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

function(tavrix_add_subdirectories parent)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/${parent}/*)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

function(tavrix_set_warnings target)
  target_compile_options(${target} PRIVATE ${TAVRIX_WARNINGS})
endfunction()

# Tavrix finds its picture decoder beside its own program; a test, benchmark or fuzz program that
# decodes pictures finds it the same way, through a link beside it.
function(tavrix_place_decoder_beside target)
  add_dependencies(${target} tavrix_decode)
  file(CREATE_LINK ${TAVRIX_PROGRAM_DIR}/tavrix-decode ${CMAKE_CURRENT_BINARY_DIR}/tavrix-decode
       SYMBOLIC)
endfunction()

# tavrix_add_library(name [FOLDER dir] SOURCES ... [DEPS ...] [PRIVATE_DEPS ...]) defines
# tavrix_<name> and tavrix::<name>. DEPS are linked PUBLIC: the project's libraries below it, and
# a third-party library whose headers its own headers include (Qt). PRIVATE_DEPS are the
# third-party libraries it wraps: their headers reach no library above it. Its headers are those of FOLDER (relative to the current source folder, "." by
# default), included as "<path below src>/X.h". The library's include root in the build tree
# holds a link to that folder and nothing else, so a target sees only the headers of the
# libraries it links (through PUBLIC links, their links too): including an unlinked library's
# header fails to compile, and the layers hold.
function(tavrix_add_library name)
  cmake_parse_arguments(ARG "" "FOLDER" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT ARG_FOLDER)
    set(ARG_FOLDER .)
  endif()
  add_library(tavrix_${name} STATIC ${ARG_SOURCES})
  add_library(tavrix::${name} ALIAS tavrix_${name})
  cmake_path(ABSOLUTE_PATH ARG_FOLDER BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE
             OUTPUT_VARIABLE folder)
  string(REGEX REPLACE "/+$" "" folder ${folder}) # "src/x/." normalises to "src/x/"
  cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR}/src
             OUTPUT_VARIABLE below_src)
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  cmake_path(GET below_src PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${folder} ${root}/${below_src} SYMBOLIC)
  target_include_directories(tavrix_${name} PUBLIC ${root})
  target_link_libraries(tavrix_${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  tavrix_set_warnings(tavrix_${name})
  if(TAVRIX_HEADER_CHECK)
    tavrix_check_headers(${name} ${folder} ${below_src} "${ARG_PRIVATE_DEPS}")
  endif()
endfunction()

# One translation unit per header of the library's folder, holding only its #include: a header
# that does not compile alone fails the build.
function(tavrix_check_headers name folder below_src private_deps)
  file(GLOB headers CONFIGURE_DEPENDS ${folder}/*.h)
  # A system's own headers compile only on it.
  if(WIN32)
    list(FILTER headers EXCLUDE REGEX "(Posix\\.h|/UniqueFd\\.h)$")
  else()
    list(FILTER headers EXCLUDE REGEX "Windows\\.h$")
  endif()
  set(units)
  foreach(header IN LISTS headers)
    cmake_path(GET header FILENAME file)
    set(unit ${CMAKE_BINARY_DIR}/header-check/${below_src}/${file}.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${below_src}/${file}\"\n" @ONLY)
    list(APPEND units ${unit})
  endforeach()
  if(units)
    add_library(tavrix_${name}_headers OBJECT ${units})
    target_link_libraries(tavrix_${name}_headers PRIVATE tavrix_${name} ${private_deps})
    tavrix_set_warnings(tavrix_${name}_headers)
  endif()
endfunction()

# tavrix_add_test(name SOURCES ... [DEPS ...]): a GoogleTest program registered with CTest.
function(tavrix_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} tavrix::test_support GTest::gmock
                        GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE TAVRIX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                             TAVRIX_PROGRAM_DIR="${TAVRIX_PROGRAM_DIR}")
  tavrix_set_warnings(${name})
  tavrix_place_decoder_beside(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

# tavrix_add_benchmark(name SOURCES ... [DEPS ...]): a Google Benchmark program; CTest runs it
# briefly (label "bench") so that it keeps building and running; a benchmark that reports an
# error fails the test.
function(tavrix_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
  tavrix_set_warnings(${name})
  tavrix_place_decoder_beside(${name})
  add_test(NAME bench.${name} COMMAND ${name} --benchmark_min_time=0.01)
  set_tests_properties(bench.${name} PROPERTIES LABELS bench
    FAIL_REGULAR_EXPRESSION "ERROR OCCURRED")
endfunction()

# tavrix_add_fuzzer(name SOURCE file [DEPS ...] [CORPUS dir...]): with clang a libFuzzer target,
# otherwise a program that feeds every file of the given folders to the target once. Either way
# CTest replays the corpus folders (label "fuzz").
function(tavrix_add_fuzzer name)
  cmake_parse_arguments(ARG "" "SOURCE" "DEPS;CORPUS" ${ARGN})
  add_executable(${name} ${ARG_SOURCE})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  tavrix_set_warnings(${name})
  tavrix_place_decoder_beside(${name})
  if(TAVRIX_LIBFUZZER)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set(replay_args -runs=0)
  else()
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz/ReplayMain.cpp)
    set(replay_args)
  endif()
  add_test(NAME fuzz.${name}.replay COMMAND ${name} ${replay_args} ${ARG_CORPUS})
  list(JOIN ARG_CORPUS " " corpus_line)
  set_property(GLOBAL APPEND PROPERTY TAVRIX_FUZZERS "$<TARGET_FILE:${name}> ${corpus_line}")
  set_tests_properties(fuzz.${name}.replay PROPERTIES LABELS fuzz)
endfunction()
