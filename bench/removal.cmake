# "Delete imported albums" on a 20,000-track catalog: the removal itself, and the whole press
# with the question answered and the catalog read again.
if(TARGET test_support AND TARGET jukebox)
  zelvora_bench(bench_removal SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_removal.cpp
                LINKS jukebox test_support)
endif()
