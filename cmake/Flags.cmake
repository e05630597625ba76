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

# AddressSanitizer and UndefinedBehaviorSanitizer over everything we build.
# Any report ends the process with an error, so a test that trips one fails.
# Not checked: a null pointer with a length of 0 handed to memcmp, which Qt
# 6.4's own inline list comparison does for every empty list.
if(NUMERAST_SANITIZE)
  set(NM_SANITIZE_FLAGS -fsanitize=address,undefined -fno-sanitize=nonnull-attribute -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
  target_compile_options(nm_flags INTERFACE ${NM_SANITIZE_FLAGS})
  target_link_options(nm_flags INTERFACE ${NM_SANITIZE_FLAGS})
endif()
