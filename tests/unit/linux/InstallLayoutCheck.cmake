# cmake -DBUILD=<build tree> -DPREFIX=<empty place> -DSHIPPED=<assets/presets> -P InstallLayoutCheck.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
foreach(file libexec/xscreensaver/pyrolume share/xscreensaver/config/pyrolume.xml
             share/pyrolume/presets/Vagary.pyl share/man/man6/pyrolume.6x.gz
             share/doc/pyrolume/copyright share/doc/pyrolume/changelog.gz)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(GLOB shipped RELATIVE ${SHIPPED} ${SHIPPED}/*.pyl)
file(GLOB installed RELATIVE ${PREFIX}/share/pyrolume/presets ${PREFIX}/share/pyrolume/presets/*)
list(SORT shipped)
list(SORT installed)
if(NOT shipped STREQUAL installed)
  message(FATAL_ERROR "installed presets [${installed}] are not the shipped ones [${shipped}]")
endif()
file(REMOVE_RECURSE ${PREFIX})
