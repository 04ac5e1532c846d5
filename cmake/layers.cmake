# SPDX-License-Identifier: MIT
# Each layer is a static library named as its folder. Its include root holds
# a link to its own folder only, and it sees the roots of the layers it uses,
# so an include of a higher layer does not build.
function(sof2_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
  add_library(${target} STATIC)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${target})
  file(MAKE_DIRECTORY ${root})
  set(linked TRUE)
  if(NOT IS_SYMLINK ${root}/${target})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${target} ${root}/${target} RESULT made SYMBOLIC)
    if(NOT made EQUAL 0)
      set(linked FALSE)
    endif()
  endif()
  if(linked)
    target_include_directories(${target} PUBLIC ${root})
  else()
    # Hosts that refuse symbolic links build all the same, unguarded.
    message(WARNING "${target}: no symbolic links here, so the layers are not enforced by the build")
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  endif()
  target_link_libraries(${target} PUBLIC ${arg_USES})
  target_link_libraries(${target} PRIVATE sof2_warnings)
  add_subdirectory(${CMAKE_SOURCE_DIR}/${target} ${CMAKE_BINARY_DIR}/${target})
endfunction()
