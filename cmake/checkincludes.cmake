# Run as a test (cmake -DSRC=<src folder> -P checkincludes.cmake): every
# #include of a project header must name a folder the including folder may
# depend on, so that no include runs back up the layers, and inside the
# designer the window may include the canvas and the dialogs, never the
# reverse. A folder under src/designer/ or src/report/ counts as its own
# layer; any other folder counts with its sub-folders (gui/richtext is gui).
# Inside the report run the statement, the field texts and the Rich Text
# pieces know nothing of the writers, and the writers nothing of the run.

cmake_minimum_required(VERSION 3.16)

set(layers_runtime runtime)
set(layers_db runtime db)
set(layers_model runtime db model)
set(layers_gui runtime db gui)
set(report_base runtime db model)
set(layers_report/sql ${report_base} report/sql)
set(layers_report/fields ${report_base} report/sql report/fields)
set(layers_report/richtext ${report_base} report/fields report/richtext)
set(layers_report/host ${report_base} report/host)
set(layers_report/writers ${report_base} report/fields report/richtext report/host report/writers)
set(report_all report/sql report/fields report/richtext report/host report/writers report/run)
set(layers_report/run ${report_base} ${report_all})
set(layers_core runtime db gui model core)
set(layers_settings runtime db gui model core settings)
set(layers_setup runtime db gui model core settings setup)
set(designer_base runtime db gui model core)
set(layers_designer/canvas ${designer_base} designer/canvas)
set(layers_designer/layoutfiles ${designer_base} designer/layoutfiles)
set(layers_designer/datafields ${designer_base} designer/canvas designer/datafields)
set(layers_designer/textfields ${designer_base} designer/canvas designer/textfields)
set(layers_designer/fieldoptions ${designer_base} designer/canvas designer/fieldoptions)
set(layers_designer/preview ${designer_base} ${report_all} designer/preview)
set(layers_designer/printing ${designer_base} ${report_all} designer/printing)
set(layers_designer/window ${designer_base} ${report_all} settings setup designer/canvas
    designer/layoutfiles designer/datafields designer/textfields designer/fieldoptions
    designer/preview designer/printing designer/window)
set(layers_app runtime db gui model ${report_all} core settings setup designer/window)

# The layer of a path below src/: "designer/<folder>", "report/<folder>" or
# the first folder.
function(layer_of path out)
  if(path MATCHES "^(designer|report)/([a-z]+)/")
    set(${out} "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}" PARENT_SCOPE)
  elseif(path MATCHES "^([a-z]+)/")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE sources RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
set(faults "")
foreach(source ${sources})
  layer_of(${source} from)
  if(NOT DEFINED layers_${from})
    string(APPEND faults "\n  ${source}: its folder is in no layer")
    continue()
  endif()
  file(STRINGS ${SRC}/${source} includes REGEX "^#include \"[a-z]+/")
  foreach(line ${includes})
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
    if(NOT EXISTS ${SRC}/${header})
      continue() # not a header of ours
    endif()
    layer_of(${header} to)
    if(NOT to IN_LIST layers_${from})
      string(APPEND faults "\n  ${source} includes ${header} (${from} may not use ${to})")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes that run against the layers:${faults}")
endif()
