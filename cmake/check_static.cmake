# Fails unless each of PROGRAMS (a list of executables) needs no shared library.
#   -DPROGRAMS=<program>;<program>
foreach(program IN LISTS PROGRAMS)
  file(GET_RUNTIME_DEPENDENCIES EXECUTABLES ${program}
       RESOLVED_DEPENDENCIES_VAR resolved UNRESOLVED_DEPENDENCIES_VAR unresolved)
  if(resolved OR unresolved)
    message(FATAL_ERROR "${program} needs shared libraries: ${resolved} ${unresolved}")
  endif()
endforeach()
