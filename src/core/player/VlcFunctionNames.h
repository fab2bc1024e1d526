#pragma once

// The functions a usable player library must export, in their table order. Some are never called;
// a library that lacks any of them still counts as missing.
#define LUMIKAT_VLC_FUNCTIONS(X)                                                                             \
    X(libvlc_media_player_event_manager)                                                                     \
    X(libvlc_media_player_new)                                                                               \
    X(libvlc_new)                                                                                            \
    X(libvlc_release)                                                                                        \
    X(libvlc_media_player_release)                                                                           \
    X(libvlc_media_player_set_hwnd)                                                                          \
    X(libvlc_event_attach)                                                                                   \
    X(libvlc_event_detach)                                                                                   \
    X(libvlc_media_player_play)                                                                              \
    X(libvlc_media_player_pause)                                                                             \
    X(libvlc_media_player_set_pause)                                                                         \
    X(libvlc_media_player_stop)                                                                              \
    X(libvlc_media_player_get_length)                                                                        \
    X(libvlc_media_player_get_time)                                                                          \
    X(libvlc_media_player_set_time)                                                                          \
    X(libvlc_audio_set_mute)                                                                                 \
    X(libvlc_audio_get_mute)                                                                                 \
    X(libvlc_audio_get_volume)                                                                               \
    X(libvlc_audio_set_volume)                                                                               \
    X(libvlc_audio_set_track)                                                                                \
    X(libvlc_media_player_set_media)                                                                         \
    X(libvlc_media_new_path)                                                                                 \
    X(libvlc_media_player_get_position)                                                                      \
    X(libvlc_media_player_set_position)                                                                      \
    X(libvlc_set_fullscreen)                                                                                 \
    X(libvlc_media_player_get_state)                                                                         \
    X(libvlc_media_release)                                                                                  \
    X(libvlc_video_take_snapshot)                                                                            \
    X(libvlc_media_player_set_rate)                                                                          \
    X(libvlc_media_player_get_rate)                                                                          \
    X(libvlc_media_player_next_frame)                                                                        \
    X(libvlc_media_player_new_from_media)                                                                    \
    X(libvlc_media_player_get_title)                                                                         \
    X(libvlc_media_player_set_title)                                                                         \
    X(libvlc_media_player_get_title_count)                                                                   \
    X(libvlc_get_version)                                                                                    \
    X(libvlc_get_compiler)                                                                                   \
    X(libvlc_audio_filter_list_get)                                                                          \
    X(libvlc_video_filter_list_get)                                                                          \
    X(libvlc_module_description_list_release)                                                                \
    X(libvlc_media_add_option)                                                                               \
    X(libvlc_media_add_option_flag)                                                                          \
    X(libvlc_media_parse)                                                                                    \
    X(libvlc_media_is_parsed)                                                                                \
    X(libvlc_audio_set_callbacks)

// Needed on this platform beside the table: the X11 video window, media given as file addresses, and
// pictures drawn into memory for the thumbnails.
#define LUMIKAT_VLC_PLATFORM_FUNCTIONS(X)                                                                    \
    X(libvlc_media_player_set_xwindow)                                                                       \
    X(libvlc_media_new_location)                                                                             \
    X(libvlc_video_set_callbacks)                                                                            \
    X(libvlc_video_set_format)
