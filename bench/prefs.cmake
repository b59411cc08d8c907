# The start on a preference file of 40,000 and 400,000 members, and the store's Load alone.
if(TARGET test_support AND TARGET jukebox)
  zelvora_bench(bench_prefs SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_prefs.cpp
                LINKS jukebox test_support)
endif()
