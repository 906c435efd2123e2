# The layers are kept by the build: a target sees "folder/Header.h" only for the folders
# of the libraries it links (and of theirs, where they link them publicly), never the whole
# tree. An include that runs up the layers, or reaches into a folder whose library isn't a
# dependency, fails to build.

# pyrolume_exports(target folder): target offers folder's headers to itself and, for a
# library, to its dependents. The include root is a directory in the build tree holding
# one link, named folder (a path such as tests/e2e/win32-helpers for a deeper one), to the sources.
#
# A folder of the tree's top whose headers a target offers is a layer: the test
# layer_boundaries reads the layers and what they link from these records.
function(pyrolume_exports target folder)
  if(NOT folder MATCHES "^tests(/|$)")
    set_property(GLOBAL APPEND PROPERTY PYROLUME_LAYER_TARGETS ${target})
    set_property(GLOBAL PROPERTY PYROLUME_LAYER_OF_${target} ${folder})
  endif()
  set(root ${PROJECT_BINARY_DIR}/exports/${folder})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE ${root})
  elseif(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
