# The Windows build of pelmora-lint under Wine against the Linux build, on
# every configuration file the tests keep as a fixture, in both languages:
# reports, --dump output and exit status must be the same, the spelling of
# the file's own path aside (the Windows run is given it with backslashes).
#   cmake -DLINUX_LINT=exe -DWINDOWS_LINT=exe -DSOURCE=dir -DPREFIX=dir -P wine-lint.cmake
# Wine runs headless in a prefix of its own (PREFIX), ended when done.
find_program(WINE wine)
find_program(WINESERVER wineserver)
if(NOT WINE OR NOT WINESERVER)
  message(FATAL_ERROR "wine not found: install it (make deps)")
endif()
if(NOT EXISTS ${WINDOWS_LINT})
  message(FATAL_ERROR "${WINDOWS_LINT} is missing: the x86_64 compile check builds it")
endif()
get_filename_component(lint_folder ${WINDOWS_LINT} DIRECTORY)
# No display, no add-on installers, no debug chatter.
set(wine_env WINEPREFIX=${PREFIX} WINEDEBUG=-all "WINEDLLOVERRIDES=mscoree,mshtml=" DISPLAY=)

file(GLOB_RECURSE fixtures ${SOURCE}/tests/*/fixtures/*.ini)
list(SORT fixtures)
list(LENGTH fixtures count)
if(count EQUAL 0)
  message(FATAL_ERROR "no fixtures found under ${SOURCE}/tests")
endif()

set(failures 0)
foreach(fixture ${fixtures})
  string(REPLACE "/" "\\" windows_path "${fixture}")
  foreach(language de en)
    execute_process(COMMAND ${LINUX_LINT} ${fixture} --lang ${language} --dump
                    OUTPUT_VARIABLE linux RESULT_VARIABLE linux_status ERROR_QUIET)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${wine_env}
                            ${WINE} ${WINDOWS_LINT} ${windows_path} --lang ${language} --dump
                    WORKING_DIRECTORY ${lint_folder}
                    OUTPUT_VARIABLE windows RESULT_VARIABLE windows_status ERROR_QUIET)
    string(REPLACE "${fixture}" "${windows_path}" linux "${linux}")
    if(NOT linux STREQUAL windows OR NOT linux_status STREQUAL windows_status)
      math(EXPR failures "${failures} + 1")
      file(RELATIVE_PATH name ${SOURCE} ${fixture})
      message("${name} (${language}): Linux exit ${linux_status}, Windows exit ${windows_status}")
      message("--- Linux\n${linux}--- Windows\n${windows}---")
    endif()
  endforeach()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${wine_env} ${WINESERVER} -k ERROR_QUIET)
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} of ${count} fixtures x 2 languages differ under Wine")
endif()
message(STATUS "${count} fixtures x 2 languages: the Windows lint under Wine says what the Linux lint says")
