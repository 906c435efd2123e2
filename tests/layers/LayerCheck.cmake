# Builds each probe target in turn (one build at a time in the tree) and fails unless
# every one fails because its header is out of reach.
set(failures 0)
foreach(target header IN ZIP_LISTS TARGETS HEADERS)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${target}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  string(REPLACE "." "\\." header_pattern "${header}")
  if(result EQUAL 0)
    message(SEND_ERROR "${target}: \"${header}\" compiled, though its library may not include it")
    math(EXPR failures "${failures} + 1")
  elseif(NOT output MATCHES "${header_pattern}'?:? (No such file|file not found)")
    message(SEND_ERROR "${target}: the build failed for another reason than \"${header}\":\n${output}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} include(s) that the layers forbid did not fail as they should")
endif()
