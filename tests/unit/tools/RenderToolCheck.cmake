# Runs the render tool as a user would:
#   cmake -DTOOL=<pyrolume-render> -DDEFAULTS=<pyrolume-default-settings> -DWORK=<dir> -P this
file(MAKE_DIRECTORY ${WORK})

function(expect_bad_arguments)
  execute_process(COMMAND ${TOOL} ${ARGN} RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET)
  string(REGEX MATCHALL "\n" lines "${err}")
  list(LENGTH lines lineCount)
  if(NOT status EQUAL 2 OR NOT lineCount EQUAL 2 OR NOT err MATCHES "\nusage: pyrolume-render ")
    message(FATAL_ERROR "${ARGN}: status ${status}, stderr:\n${err}")
  endif()
endfunction()

function(render name)
  execute_process(COMMAND ${TOOL} ${ARGN} RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: status ${status}: ${err}")
  endif()
endfunction()

function(expect_size file bytes)
  file(SIZE ${file} size)
  if(NOT size EQUAL bytes)
    message(FATAL_ERROR "${file}: ${size} bytes, expected ${bytes}")
  endif()
endfunction()

# Both tools answer --help and -h with their usage line, and do nothing else.
file(REMOVE_RECURSE ${WORK}/help)
file(MAKE_DIRECTORY ${WORK}/help)
foreach(program ${TOOL} ${DEFAULTS})
  foreach(flag --help -h)
    execute_process(COMMAND ${program} ${flag} WORKING_DIRECTORY ${WORK}/help
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    file(GLOB_RECURSE written ${WORK}/help/*)
    if(NOT status EQUAL 0 OR NOT out MATCHES "^usage: pyrolume-[a-z-]+ [^\n]*\n$"
       OR NOT err STREQUAL "" OR written)
      message(FATAL_ERROR "${program} ${flag}: status ${status}, wrote '${written}', "
                          "stdout:\n${out}stderr:\n${err}")
    endif()
  endforeach()
endforeach()

expect_bad_arguments(--size 5x5)
expect_bad_arguments(--builtin 19)
expect_bad_arguments(--bogus)
expect_bad_arguments(--seed)

set(common --seed 7 --size 65x49 --steps 40 --builtin 5)
render(mmx ${common} --path mmx --dump-work ${WORK}/mmx.work --dump-display ${WORK}/mmx.display
       --png ${WORK}/mmx.png)
render(again ${common} --path mmx --dump-work ${WORK}/again.work)
render(best ${common} --path best --dump-work ${WORK}/best.work --dump-display ${WORK}/best.display)
render(portable ${common} --path portable --dump-work ${WORK}/portable.work)
render(small ${common} --no-display --png ${WORK}/work.png)

expect_size(${WORK}/mmx.work 3072)       # 32 x 24 pixels of 4 bytes
expect_size(${WORK}/mmx.display 12288)   # 64 x 48
file(READ ${WORK}/mmx.png header LIMIT 8 HEX)
if(NOT header STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "mmx.png is no PNG: ${header}")
endif()
file(READ ${WORK}/work.png header LIMIT 24 HEX)
if(NOT header MATCHES "0000002000000018$")   # IHDR width 32, height 24
  message(FATAL_ERROR "work.png isn't 32 by 24: ${header}")
endif()
# A seed fixes the run, and both filter families blur the colour bytes alike (byte 3 stays
# 0 on both, as nothing draws into it); the fastest path gives the one-pixel form's bytes.
foreach(other again portable best)
  file(SHA256 ${WORK}/mmx.work expected)
  file(SHA256 ${WORK}/${other}.work actual)
  if(NOT expected STREQUAL actual)
    message(FATAL_ERROR "${other}.work differs from mmx.work")
  endif()
endforeach()
file(SHA256 ${WORK}/mmx.display expected)
file(SHA256 ${WORK}/best.display actual)
if(NOT expected STREQUAL actual)
  message(FATAL_ERROR "best.display differs from mmx.display")
endif()

# A settings file gives the saver's picture size (the default file fills the screen:
# the view of a 1920x1080 one) unless --size names one; a file that can't be read is
# status 1.
file(REMOVE_RECURSE ${WORK}/install)
file(MAKE_DIRECTORY ${WORK}/install)
execute_process(COMMAND ${DEFAULTS} ${WORK}/install RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pyrolume-default-settings: status ${status}")
endif()
render(settings --settings ${WORK}/install/PyroLum.cfg --steps 3 --dump-display ${WORK}/s.display)
expect_size(${WORK}/s.display 4196352)   # 1366 x 768
render(sized --settings ${WORK}/install/PyroLum.cfg --size 65x49 --steps 3
       --dump-display ${WORK}/sized.display)
expect_size(${WORK}/sized.display 12288)
execute_process(COMMAND ${TOOL} --settings ${WORK}/install/missing.cfg RESULT_VARIABLE status
                ERROR_VARIABLE err)
if(NOT status EQUAL 1 OR NOT err MATCHES "missing.cfg")
  message(FATAL_ERROR "missing settings file: status ${status}, stderr:\n${err}")
endif()
