# GoogleTest for both trees: the host's packaged library natively, and the source copy
# that Debian's googletest package installs, compiled with the cross compiler, for Windows.
if(CMAKE_CROSSCOMPILING)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  set(PYROLUME_GTEST_LIBS gtest gtest_main)
else()
  find_package(GTest REQUIRED)
  set(PYROLUME_GTEST_LIBS GTest::gtest GTest::gtest_main)
endif()
include(GoogleTest)

# pyrolume_unit_test(NAME SOURCES... LIBS libs...): one test program. Natively each case is
# its own CTest test; for Windows the whole program is one test run through Wine, which
# avoids starting Wine once per case, on an X display of its own, so that the programs
# can run side by side (ctest -j).
function(pyrolume_unit_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} ${PYROLUME_GTEST_LIBS})
  pyrolume_exports(${name} tests)
  if(NOT CMAKE_CROSSCOMPILING)
    gtest_discover_tests(${name} PROPERTIES LABELS unit DISCOVERY_TIMEOUT 60)
    return()
  endif()
  if(WIN32)
    add_test(NAME ${name}
      COMMAND ${PROJECT_SOURCE_DIR}/tests/win32/run-isolated
              ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${name}>)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  set_tests_properties(${name} PROPERTIES LABELS unit TIMEOUT 300)
endfunction()

# pyrolume_unit_test_at_dpi(NAME [SCALED_SCREEN] DPI dpi...): the Windows test program
# NAME run once more for each DPI, as NAME_DPI, in a Wine prefix of its own at that DPI
# (PYROLUME_DPI, which run-isolated gives the prefix and the program reads). The display
# is 1024 x 768, or with SCALED_SCREEN that size scaled by DPI / 96, as a monitor of that
# DPI is large enough for what a 1024 x 768 one shows at 96. Nothing natively.
function(pyrolume_unit_test_at_dpi name)
  cmake_parse_arguments(T "SCALED_SCREEN" "" "DPI" ${ARGN})
  if(NOT WIN32)
    return()
  endif()
  foreach(dpi ${T_DPI})
    set(environment PYROLUME_DPI=${dpi})
    if(T_SCALED_SCREEN)
      math(EXPR width "1024 * ${dpi} / 96")
      math(EXPR height "768 * ${dpi} / 96")
      list(APPEND environment PYROLUME_SCREEN=${width}x${height})
    endif()
    add_test(NAME ${name}_${dpi}
      COMMAND ${PROJECT_SOURCE_DIR}/tests/win32/run-isolated
              ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${name}>)
    set_tests_properties(${name}_${dpi} PROPERTIES LABELS unit TIMEOUT 300 ENVIRONMENT "${environment}")
  endforeach()
endfunction()
