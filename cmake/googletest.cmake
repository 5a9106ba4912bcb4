# GoogleTest for the tests, as GTest::gtest_main:
# - the installed one, when found (Debian: libgtest-dev);
# - in a cross build, Debian's sources (package googletest) built for the
#   target, since no installed library fits it;
# - otherwise release 1.14.0, downloaded and checked against its SHA-256.
set(INSTALL_GTEST OFF CACHE BOOL "Install GoogleTest with this project" FORCE)
# MSVC: GoogleTest uses the same C runtime DLL as our targets.
set(gtest_force_shared_crt ON CACHE BOOL "Use the shared C runtime" FORCE)

set(CSORT_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH
    "GoogleTest sources that a cross build compiles for its target")

if(NOT CMAKE_CROSSCOMPILING)
  find_package(GTest QUIET)
endif()
if(TARGET GTest::gtest_main)
  return()
endif()

if(CMAKE_CROSSCOMPILING AND EXISTS ${CSORT_GTEST_SOURCE_DIR}/CMakeLists.txt)
  add_subdirectory(${CSORT_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest
                   EXCLUDE_FROM_ALL)
  return()
endif()

set(gtest_url https://github.com/google/googletest/archive/refs/tags/v1.14.0.tar.gz)
set(gtest_sha256 8ad598c73ad796e0d8280b082cebd82a630d73e73cd3c70057938a6501bba5d7)
set(gtest_archive ${CMAKE_BINARY_DIR}/_deps/googletest-1.14.0.tar.gz)
if(NOT EXISTS ${gtest_archive})
  message(STATUS "GoogleTest not found; downloading ${gtest_url}")
  file(DOWNLOAD ${gtest_url} ${gtest_archive}.part
       EXPECTED_HASH SHA256=${gtest_sha256} STATUS gtest_status)
  list(GET gtest_status 0 gtest_code)
  if(NOT gtest_code EQUAL 0)
    file(REMOVE ${gtest_archive}.part)
    list(GET gtest_status 1 gtest_reason)
    message(FATAL_ERROR
      "The tests need GoogleTest, which is neither installed nor could be "
      "downloaded (${gtest_reason}). Install it (Debian: apt-get install "
      "libgtest-dev; in a cross build: apt-get install googletest), or "
      "configure with -DBUILD_TESTING=OFF to build the programs alone.")
  endif()
  file(RENAME ${gtest_archive}.part ${gtest_archive})
endif()
include(FetchContent)
FetchContent_Declare(googletest URL ${gtest_archive} URL_HASH SHA256=${gtest_sha256})
FetchContent_MakeAvailable(googletest)
