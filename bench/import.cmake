# The drive import on its worker: the longest wait of the window's main loop and the import's
# CPU time with 2,000 to 100,000 tracks in the catalog, and a stick of 300 files.
if(TARGET test_support AND TARGET jukebox)
  zelvora_bench(bench_import SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_import.cpp
                LINKS jukebox test_support PkgConfig::GTK3)
endif()
