# csort_add_version_resource(TARGET DESCRIPTION)
# Gives a Windows program a version resource (file description, file and
# product version from the project version) that Explorer's Properties shows.
# Does nothing for other targets.
if(WIN32)
  enable_language(RC)
endif()

function(csort_add_version_resource target description)
  if(NOT WIN32)
    return()
  endif()
  set(RC_NAME ${target})
  set(RC_DESCRIPTION ${description})
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/version.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
endfunction()
