# SPDX-License-Identifier: MIT
# The icon and the application manifest that both Windows programs carry.
function(sof2_windows_program_resources target)
  set(folder ${CMAKE_SOURCE_DIR}/resources/windows)
  target_sources(${target} PRIVATE ${folder}/sof2name.rc)
  if(MSVC)
    target_sources(${target} PRIVATE ${folder}/sof2name.manifest)
  else()
    set_source_files_properties(${folder}/sof2name.rc TARGET_DIRECTORY ${target}
                                PROPERTIES COMPILE_DEFINITIONS SOF2_EMBED_MANIFEST)
  endif()
endfunction()
