# The MinGW-w64 runtime DLLs that every cross-built program loads, where the compiler keeps them.
include_guard(GLOBAL)

# Sets `out_var` to the absolute paths of the runtime DLLs; a runtime not found stops CMake.
function(pvcalc_mingw_runtime out_var)
  set(paths "")
  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
      OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
      message(FATAL_ERROR "The MinGW-w64 runtime ${dll} was not found beside ${CMAKE_CXX_COMPILER}")
    endif()
    list(APPEND paths "${found}")
  endforeach()
  set(${out_var} ${paths} PARENT_SCOPE)
endfunction()
