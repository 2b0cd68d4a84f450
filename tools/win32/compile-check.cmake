# The compile check for one Windows toolchain: configures the check project
# (check/) in BINARY with TOOLCHAIN once, then builds it; every product
# source and resource script must compile without a warning.
#   cmake -DBINARY=dir -DTOOLCHAIN=file [-DJOBS=n] -P compile-check.cmake
get_filename_component(here ${CMAKE_CURRENT_LIST_FILE} DIRECTORY)
if(NOT JOBS)
  set(JOBS 2)
endif()
file(STRINGS ${TOOLCHAIN} compiler REGEX "CMAKE_CXX_COMPILER")
string(REGEX REPLACE ".*CMAKE_CXX_COMPILER +([^ )]+).*" "\\1" compiler "${compiler}")
find_program(found ${compiler})
if(NOT found)
  message(FATAL_ERROR "${compiler} not found: install the Windows toolchains (make deps)")
endif()
if(NOT EXISTS ${BINARY}/CMakeCache.txt)
  execute_process(COMMAND ${CMAKE_COMMAND} -G Ninja -S ${here}/check -B ${BINARY}
                          --toolchain ${TOOLCHAIN}
                  RESULT_VARIABLE configured)
  if(NOT configured EQUAL 0)
    message(FATAL_ERROR "configuring the compile check in ${BINARY} failed")
  endif()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} -j ${JOBS} -- -k 0
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE built)
string(REGEX MATCHALL "error:" errors "${output}")
list(LENGTH errors count)
if(NOT built EQUAL 0)
  message("${output}")
  message(FATAL_ERROR "${count} errors compiling the product with ${compiler}")
endif()
message(STATUS "the product compiles with ${compiler}")
