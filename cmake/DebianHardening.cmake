# Debian's hardening flags for the native Linux build, which the Debian package of the
# module is made from: the stack protector, fortified library calls, read-only
# relocations and immediate binding, as dpkg-buildflags gives them with every hardening
# feature on. The build keeps its own optimisation and debug choices (its build type's),
# so the -O and -g of those flags are left out. Sanitizer, fuzzing and Debug builds go
# without: fortifying needs optimisation and does the sanitizers' work twice.
option(PYROLUME_DEBIAN_HARDENING "Build the native tree with dpkg-buildflags' hardening flags" ON)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT PYROLUME_DEBIAN_HARDENING OR WIN32 OR CMAKE_CROSSCOMPILING OR PYROLUME_SANITIZE OR PYROLUME_FUZZ
   OR CMAKE_BUILD_TYPE STREQUAL "Debug" OR NOT DPKG_BUILDFLAGS)
  return()
endif()

function(pyrolume_buildflags name out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS} --get ${name}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(O.*|g)$")
  list(JOIN flags " " flags)
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

pyrolume_buildflags(CPPFLAGS hardening_cppflags)
pyrolume_buildflags(CFLAGS hardening_cflags)
pyrolume_buildflags(CXXFLAGS hardening_cxxflags)
pyrolume_buildflags(LDFLAGS hardening_ldflags)
string(APPEND CMAKE_C_FLAGS " ${hardening_cppflags} ${hardening_cflags}")
string(APPEND CMAKE_CXX_FLAGS " ${hardening_cppflags} ${hardening_cxxflags}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${hardening_ldflags}")
string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${hardening_ldflags}")
