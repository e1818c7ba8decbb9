# The layers of src/: each folder is one library, fc_<last part of its name>. A folder's code
# may include its own headers and those of the folders it depends on, directly or through
# another, and nothing else (tools/check_includes.cmake checks it; CMakeLists.txt links it).
#
#   FC_DEPS_<folder>     the folders it depends on
#   FC_HEADERS_<folder>  the guarded outside headers it may include (first path part)
#
# The engine's model (core, text, system, layout, ui, outside) builds and links without SDL;
# render and audio are the SDL backends, and only the game (the composition root) uses them.

set(FC_LAYERS
  platform/core       # objects, components, handles, runtime, scheduler, class registry, debug
  platform/text       # UTF-8 and Arabic shaping: pure functions
  platform/system     # the machine: clock, device, assets, settings stores, audio interface
  platform/layout     # JSON layouts that build object trees, and their value readers
  platform/ui         # text, image, button, input field, tweens, animation, audio channel, pointer input
  platform/outside    # remote config, fetch task, analytics, social SDK clients, event log
  platform/render     # SDL renderer, text renderer, fonts, SVG/PNG, texture cache, window
  platform/audio      # SDL2_mixer backend
  frame
  services
  story
  screens
  game
)

set(FC_DEPS_platform/core "")
set(FC_DEPS_platform/text "")
set(FC_DEPS_platform/system platform/core)
set(FC_DEPS_platform/layout platform/core platform/system)
set(FC_DEPS_platform/ui platform/core platform/layout platform/system platform/text)
set(FC_DEPS_platform/outside platform/core platform/system)
set(FC_DEPS_platform/render platform/core platform/ui platform/system platform/text)
set(FC_DEPS_platform/audio platform/core platform/system)
set(FC_DEPS_frame platform/core platform/layout platform/system platform/ui platform/text)
set(FC_DEPS_services frame platform/outside)
set(FC_DEPS_story services)
set(FC_DEPS_screens story)
set(FC_DEPS_game screens platform/render platform/audio)

set(FC_HEADERS_platform/core nlohmann)
set(FC_HEADERS_platform/text fribidi.h)
set(FC_HEADERS_platform/system sqlite3.h)
set(FC_HEADERS_platform/layout nlohmann)
set(FC_HEADERS_platform/outside nlohmann)
set(FC_HEADERS_platform/render SDL.h SDL_image.h SDL_ttf.h librsvg fontconfig)
set(FC_HEADERS_platform/audio SDL.h SDL_mixer.h)
foreach(layer frame services story screens game)
  set(FC_HEADERS_${layer} nlohmann)
endforeach()
# Headers of outside libraries that only the folders naming them may include.
set(FC_GUARDED_HEADERS nlohmann fribidi.h sqlite3.h SDL.h SDL_image.h SDL_ttf.h SDL_mixer.h
    librsvg fontconfig)

# fc_layer_closure(<folder> <out-var>): the folders it depends on, directly or not.
function(fc_layer_closure folder out)
  set(seen "")
  set(todo ${FC_DEPS_${folder}})
  while(todo)
    list(POP_FRONT todo d)
    if(NOT d IN_LIST seen)
      list(APPEND seen ${d})
      list(APPEND todo ${FC_DEPS_${d}})
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(fc_layer_target folder out)
  get_filename_component(leaf ${folder} NAME)
  set(${out} fc_${leaf} PARENT_SCOPE)
endfunction()
