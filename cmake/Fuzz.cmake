# libFuzzer targets for the readers of the data files and the other parsers, built only with
# -DVANT_FUZZ=ON: one executable per fuzz/*.cpp, named fuzz_<source name> and placed in fuzz/ of
# the build folder. Each reads its seeds from fuzz/corpus/<source name>/; scripts/fuzz.sh builds
# them all (target vant_fuzz) and runs them.
#
# The readers are built again here with the sanitizers rather than taken from vantcore, so the
# normal build stays free of fuzzing flags.

option(VANT_FUZZ "Build the libFuzzer targets of the data-file readers (needs clang)" OFF)
if(NOT VANT_FUZZ)
  return()
endif()

if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "VANT_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

if(NOT TARGET PkgConfig::SODIUM)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
endif()

set(VANT_FUZZ_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)
set(VANT_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=undefined)

file(GLOB VANT_FUZZ_READER_SOURCES CONFIGURE_DEPENDS ${VANT_FUZZ_ROOT}/src/common/files/*.cpp)
# The bounded reader of regular files that they all read through.
list(APPEND VANT_FUZZ_READER_SOURCES ${VANT_FUZZ_ROOT}/src/pc/dos/DataFile.cpp)
add_library(vant_fuzz_files STATIC EXCLUDE_FROM_ALL ${VANT_FUZZ_READER_SOURCES})
target_include_directories(vant_fuzz_files PUBLIC ${VANT_FUZZ_ROOT}/src)
target_compile_options(vant_fuzz_files
  PUBLIC ${VANT_FUZZ_SANITIZERS} -fno-omit-frame-pointer
  PRIVATE -fsanitize=fuzzer-no-link)
target_link_options(vant_fuzz_files PUBLIC ${VANT_FUZZ_SANITIZERS})
target_link_libraries(vant_fuzz_files PUBLIC PkgConfig::SODIUM)

# The key translation for terminal programs, free of libvterm and SDL.
add_library(vant_fuzz_terminal STATIC EXCLUDE_FROM_ALL
  ${VANT_FUZZ_ROOT}/src/pc/terminal/XtermKeys.cpp ${VANT_FUZZ_ROOT}/src/pc/terminal/XtermKeyboard.cpp
  ${VANT_FUZZ_ROOT}/src/pc/video/Cp437.cpp)
target_include_directories(vant_fuzz_terminal PUBLIC ${VANT_FUZZ_ROOT}/src)
target_compile_options(vant_fuzz_terminal
  PUBLIC ${VANT_FUZZ_SANITIZERS} -fno-omit-frame-pointer
  PRIVATE -fsanitize=fuzzer-no-link)
target_link_options(vant_fuzz_terminal PUBLIC ${VANT_FUZZ_SANITIZERS})

add_custom_target(vant_fuzz)
file(GLOB VANT_FUZZ_TARGET_SOURCES CONFIGURE_DEPENDS ${VANT_FUZZ_ROOT}/fuzz/*.cpp)
foreach(source ${VANT_FUZZ_TARGET_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  add_executable(fuzz_${name} EXCLUDE_FROM_ALL ${source})
  target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_${name} PRIVATE vant_fuzz_files vant_fuzz_terminal)
  set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  add_dependencies(vant_fuzz fuzz_${name})
endforeach()

# The parsers outside the data files: the interpreter's command lines and batch files, the
# headless script and vant's settings file.
add_library(vant_fuzz_parsers STATIC EXCLUDE_FROM_ALL
  ${VANT_FUZZ_ROOT}/src/pc/command/CommandParser.cpp
  ${VANT_FUZZ_ROOT}/src/pc/backends/headless/Script.cpp
  ${VANT_FUZZ_ROOT}/src/pc/input/KeyNames.cpp
  ${VANT_FUZZ_ROOT}/src/launcher/Settings.cpp)
target_include_directories(vant_fuzz_parsers PUBLIC ${VANT_FUZZ_ROOT}/src)
target_compile_options(vant_fuzz_parsers
  PUBLIC ${VANT_FUZZ_SANITIZERS} -fno-omit-frame-pointer
  PRIVATE -fsanitize=fuzzer-no-link)
target_link_options(vant_fuzz_parsers PUBLIC ${VANT_FUZZ_SANITIZERS})
# The settings reader reads through the bounded data-file reader.
target_link_libraries(vant_fuzz_parsers PUBLIC vant_fuzz_files)
foreach(source ${VANT_FUZZ_TARGET_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  target_link_libraries(fuzz_${name} PRIVATE vant_fuzz_parsers)
endforeach()
