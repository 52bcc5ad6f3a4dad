# Compiles one-line sources with the include roots of a real target of each layer and checks that
# exactly the includes that point down compile: platform/ reaches neither src/ nor sim/, src/ does
# not reach sim/.
#   cmake -DCXX=<compiler> -DWORK=<dir> -DROOTS_platform=a|b -DROOTS_src=... -DROOTS_sim=...
#         -P CheckLayerIncludes.cmake

set(headers_platform "platform/lang/Conversions.hpp")
set(headers_src "games/errors/GameEngineError.hpp")
set(headers_sim "sim/host/HostLog.hpp")

# layer of the including target, layer of the header, whether it must compile
set(cases
  "platform platform yes"
  "platform src no"
  "platform sim no"
  "src platform yes"
  "src src yes"
  "src sim no"
  "sim platform yes"
  "sim src yes"
  "sim sim yes")

file(MAKE_DIRECTORY ${WORK})
set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE " " ";" case ${case})
  list(GET case 0 from)
  list(GET case 1 to)
  list(GET case 2 expected)
  string(REPLACE "|" ";" roots "${ROOTS_${from}}")
  set(flags "")
  foreach(root IN LISTS roots)
    list(APPEND flags "-I${root}")
  endforeach()
  set(source ${WORK}/${from}_includes_${to}.cpp)
  file(WRITE ${source} "#include \"${headers_${to}}\"\n")
  execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only ${flags} ${source}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expected STREQUAL "yes" AND NOT rc EQUAL 0)
    string(APPEND failures "${from} cannot include ${headers_${to}}:\n${out}\n")
  elseif(expected STREQUAL "no")
    if(rc EQUAL 0)
      string(APPEND failures "${from} includes ${headers_${to}} and compiles\n")
    elseif(NOT out MATCHES "(No such file|file not found)")
      string(APPEND failures "${from} including ${headers_${to}} fails for another reason:\n${out}\n")
    endif()
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "each layer includes only the layers below it")
