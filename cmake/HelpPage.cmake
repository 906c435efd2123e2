# The help page as it is installed: assets/Pyrolume.html with, in place of its line
# "<!-- shipped preset pictures -->", a moving picture of each shipped preset under its
# name. The pictures are rendered at build time by the native render tool from the preset
# files themselves (tools/artwork/make-preset-animation), so they show what the program
# shows; each has its name in words too, for a reader without pictures.
#
# help_page(TOOL render-tool DESTINATION dir PRESETS preset-files... OUTPUTS variable)
# writes dir/Pyrolume.html and makes the rules for dir/help/KEY.gif, KEY being the preset's
# name in lower case with every run of other characters than letters and digits made one
# "-" ("preset" for a name of none); variable receives every file made.
function(help_page)
  cmake_parse_arguments(arg "" "TOOL;DESTINATION;OUTPUTS" "PRESETS" ${ARGN})
  set(template ${PROJECT_SOURCE_DIR}/assets/Pyrolume.html)
  set(animate ${PROJECT_SOURCE_DIR}/tools/artwork/make-preset-animation)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${template} ${arg_PRESETS})

  set(presets ${arg_PRESETS})
  list(SORT presets CASE INSENSITIVE)
  set(outputs "")
  set(keys "")
  set(gallery "")
  foreach(preset IN LISTS presets)
    file(READ "${preset}" content)
    if(NOT content MATCHES "^[^\n]*\n<([^>\n]*)>")
      message(FATAL_ERROR "${preset} has no preset line")
    endif()
    set(name "${CMAKE_MATCH_1}")
    string(TOLOWER "${name}" key)
    string(REGEX REPLACE "[^a-z0-9]+" "-" key "${key}")
    string(REGEX REPLACE "^-+|-+$" "" key "${key}")
    if(key STREQUAL "")
      set(key preset)
    endif()
    if(key IN_LIST keys)
      message(FATAL_ERROR "Two shipped presets would have the help picture ${key}.gif")
    endif()
    list(APPEND keys ${key})

    set(picture ${arg_DESTINATION}/help/${key}.gif)
    add_custom_command(OUTPUT ${picture}
      COMMAND ${animate} ${arg_TOOL} ${preset} ${picture}
      DEPENDS ${animate} ${arg_TOOL} ${preset}
      COMMENT "Rendering the help page's picture of ${name}"
      VERBATIM)
    list(APPEND outputs ${picture})

    string(REPLACE "&" "&amp;" text "${name}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    string(STRIP "${text}" text)
    string(APPEND gallery
      "  <figure><img src=\"help/${key}.gif\" width=\"192\" height=\"144\" alt=\"Bursts of ${text}\">"
      "<figcaption>${text}</figcaption></figure>\n")
  endforeach()

  file(READ ${template} page)
  set(marker "<!-- shipped preset pictures -->\n")
  string(FIND "${page}" "${marker}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${template} has no line ${marker}")
  endif()
  string(REPLACE "${marker}" "<div class=\"gallery\">\n${gallery}</div>\n" page "${page}")
  # Copied only when it changed, so that an unchanged page makes nothing again.
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/Pyrolume.html.new "${page}")
  configure_file(${CMAKE_CURRENT_BINARY_DIR}/Pyrolume.html.new ${arg_DESTINATION}/Pyrolume.html COPYONLY)
  list(APPEND outputs ${arg_DESTINATION}/Pyrolume.html)
  set(${arg_OUTPUTS} ${outputs} PARENT_SCOPE)
endfunction()
