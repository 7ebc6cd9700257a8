# Compiles the font files under data/ into the program as byte arrays.
#
# Included from the top-level CMakeLists.txt it sets VANT_EMBEDDED_SOURCES to the
# generated .cpp files. Run with `cmake -P` it is the converter that writes one of them
# (-DINPUT= -DOUTPUT= -DSYMBOL= -DSIZE=), so the whole mechanism lives in this file.

if(CMAKE_SCRIPT_MODE_FILE)
  file(SIZE "${INPUT}" actual_size)
  # RomFonts.cpp declares the arrays with these sizes; a mismatch must stop the build.
  if(NOT actual_size EQUAL SIZE)
    message(FATAL_ERROR "${INPUT}: ${actual_size} bytes, expected ${SIZE}")
  endif()
  file(READ "${INPUT}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  # CMake regexes have no {n} repeat; sixteen bytes a line.
  string(REPEAT "0x..," 16 line)
  string(REGEX REPLACE "(${line})" "\\1\n  " bytes "${bytes}")
  string(STRIP "${bytes}" bytes)
  file(WRITE "${OUTPUT}.tmp"
    "// Generated from ${INPUT}; do not edit.\n"
    "#include <cstdint>\n\n"
    "namespace vant::pc::embedded {\n\n"
    "extern const std::uint8_t ${SYMBOL}[${SIZE}] = {\n  ${bytes}\n};\n\n"
    "}  // namespace vant::pc::embedded\n")
  file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
  return()
endif()

set(VANT_EMBEDDED_SOURCES "")
set(_vant_embed_dir "${CMAKE_CURRENT_BINARY_DIR}/embedded")
file(MAKE_DIRECTORY "${_vant_embed_dir}")

# file|array name|size in bytes
set(_vant_embedded
  "data/fonts/vga8x8.bin|vga8x8|2048"
  "data/fonts/vga8x14.bin|vga8x14|3584"
  "data/fonts/vga8x16.bin|vga8x16|4096"
  "data/orvlfont.ifo|orvlfont|4103")

foreach(_entry IN LISTS _vant_embedded)
  string(REPLACE "|" ";" _fields "${_entry}")
  list(GET _fields 0 _file)
  list(GET _fields 1 _symbol)
  list(GET _fields 2 _size)
  set(_input "${CMAKE_CURRENT_LIST_DIR}/../${_file}")
  cmake_path(NORMAL_PATH _input)
  set(_output "${_vant_embed_dir}/${_symbol}.cpp")
  add_custom_command(
    OUTPUT "${_output}"
    COMMAND "${CMAKE_COMMAND}" -DINPUT=${_input} -DOUTPUT=${_output} -DSYMBOL=${_symbol}
            -DSIZE=${_size} -P "${CMAKE_CURRENT_LIST_FILE}"
    DEPENDS "${_input}" "${CMAKE_CURRENT_LIST_FILE}"
    COMMENT "Embedding ${_file}"
    VERBATIM)
  list(APPEND VANT_EMBEDDED_SOURCES "${_output}")
endforeach()
