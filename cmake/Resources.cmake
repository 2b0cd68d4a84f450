# Resource scripts. A module's .rc file is compiled at build time by the
# mingw-w64 resource compiler into the standard binary resource format
# (.res) and embedded in the module, where FindResource and the dialog calls
# read it (platform/modules/resources.h).
#
#   pm_module_resources(TARGET script.rc [SYMBOL name])
#
# TARGET is the module, program or test the resources belong to; a static
# library only with SYMBOL (nothing would pull an unnamed `pm_resources` out
# of it). Without SYMBOL the bytes become the exported `pm_resources` the
# loader finds in a loaded module; a test or tool that links them registers
# them itself with platform::host::RegisterResources(instance, pm_resources).
# With SYMBOL they are an ordinary `extern const PmResources name` instead,
# for a target that carries more than one script or a library of texts.
#
# Scripts are UTF-8; write texts as plain "..." strings (L"..." strings are
# not converted). They are run through the host's C preprocessor with
# RC_INVOKED defined; window, dialog and control styles come from
# platform/ui/resource_styles.h. Changes to included headers rebuild them.

find_program(PM_WINDRES x86_64-w64-mingw32-windres)
if(NOT PM_WINDRES)
  message(FATAL_ERROR "x86_64-w64-mingw32-windres not found: install binutils-mingw-w64-x86-64 (make deps)")
endif()
find_program(PM_RC_PREPROCESSOR cpp REQUIRED)
set(PM_EMBED_RESOURCES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/EmbedResources.cmake)

function(pm_module_resources target rc_file)
  cmake_parse_arguments(R "" "SYMBOL" "" ${ARGN})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "OBJECT_LIBRARY"
     OR (type STREQUAL "STATIC_LIBRARY" AND NOT R_SYMBOL))
    message(FATAL_ERROR "pm_module_resources: ${target} is a ${type}; give the module or program instead")
  endif()
  get_filename_component(rc_path ${rc_file} ABSOLUTE)
  get_filename_component(rc_name ${rc_file} NAME_WE)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/resources/${target})
  set(res ${out_dir}/${rc_name}.res)
  set(source ${out_dir}/${rc_name}_res.cpp)
  if(R_SYMBOL)
    set(symbol ${R_SYMBOL})
  else()
    set(symbol "")
  endif()
  add_custom_command(
    OUTPUT ${res}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    COMMAND ${PM_WINDRES}
      --preprocessor=${PM_RC_PREPROCESSOR}
      --preprocessor-arg=-xc
      --preprocessor-arg=-DRC_INVOKED
      --preprocessor-arg=-MD
      --preprocessor-arg=-MF
      --preprocessor-arg=${res}.d
      --preprocessor-arg=-MT
      --preprocessor-arg=${res}
      --codepage=65001
      -I ${CMAKE_SOURCE_DIR}
      -O res -i ${rc_path} -o ${res}
    MAIN_DEPENDENCY ${rc_path}
    DEPFILE ${res}.d
    COMMENT "Compiling resource script ${rc_file} for ${target}"
    VERBATIM)
  add_custom_command(
    OUTPUT ${source}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${res} -DOUTPUT=${source} -DSYMBOL=${symbol}
      -P ${PM_EMBED_RESOURCES_SCRIPT}
    DEPENDS ${res} ${PM_EMBED_RESOURCES_SCRIPT}
    COMMENT "Embedding ${rc_name}.res in ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${source})
  set_source_files_properties(${source} PROPERTIES INCLUDE_DIRECTORIES ${CMAKE_SOURCE_DIR})
endfunction()
