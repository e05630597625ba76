# Every target of ours links nm_flags: one place for the language level and the warnings.
add_library(nm_flags INTERFACE)
target_compile_features(nm_flags INTERFACE cxx_std_20)
target_compile_options(nm_flags INTERFACE -Wall -Wextra -Wpedantic)
if(NUMERAST_WERROR)
  target_compile_options(nm_flags INTERFACE -Werror)
endif()
target_compile_definitions(nm_flags INTERFACE
  NUMERAST_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
  NUMERAST_VERSION_MINOR=${PROJECT_VERSION_MINOR}
  NUMERAST_VERSION_PATCH=${PROJECT_VERSION_PATCH})
