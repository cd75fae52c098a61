#pragma once

namespace quimbo {

/// The resource ids of Android's system icons.
struct SmallIcon {
    static constexpr int ic_btn_speak_now = 17301668;
    static constexpr int ic_delete = 17301533;
    static constexpr int ic_dialog_alert = 17301543;
    static constexpr int ic_dialog_dialer = 17301544;
    static constexpr int ic_dialog_email = 17301545;
    static constexpr int ic_dialog_info = 17301659;
    static constexpr int ic_dialog_map = 17301546;
    static constexpr int ic_input_add = 17301547;
    static constexpr int ic_input_delete = 17301548;
    static constexpr int ic_input_get = 17301549;
    static constexpr int ic_lock_idle_alarm = 17301550;
    static constexpr int ic_lock_idle_charging = 17301534;
    static constexpr int ic_lock_idle_lock = 17301535;
    static constexpr int ic_lock_idle_low_battery = 17301536;
    static constexpr int ic_lock_lock = 17301551;
    static constexpr int ic_lock_power_off = 17301552;
    static constexpr int ic_lock_silent_mode = 17301553;
    static constexpr int ic_lock_silent_mode_off = 17301554;
    static constexpr int ic_media_ff = 17301537;
    static constexpr int ic_media_next = 17301538;
    static constexpr int ic_media_pause = 17301539;
    static constexpr int ic_media_play = 17301540;
    static constexpr int ic_media_previous = 17301541;
    static constexpr int ic_media_rew = 17301542;
    static constexpr int ic_menu_add = 17301555;
    static constexpr int ic_menu_agenda = 17301556;
    static constexpr int ic_menu_always_landscape_portrait = 17301557;
    static constexpr int ic_menu_call = 17301558;
    static constexpr int ic_menu_camera = 17301559;
    static constexpr int ic_menu_close_clear_cancel = 17301560;
    static constexpr int ic_menu_compass = 17301561;
    static constexpr int ic_menu_crop = 17301562;
    static constexpr int ic_menu_day = 17301563;
    static constexpr int ic_menu_delete = 17301564;
    static constexpr int ic_menu_directions = 17301565;
    static constexpr int ic_menu_edit = 17301566;
    static constexpr int ic_menu_gallery = 17301567;
    static constexpr int ic_menu_help = 17301568;
    static constexpr int ic_menu_info_details = 17301569;
    static constexpr int ic_menu_manage = 17301570;
    static constexpr int ic_menu_mapmode = 17301571;
    static constexpr int ic_menu_month = 17301572;
    static constexpr int ic_menu_more = 17301573;
    static constexpr int ic_menu_my_calendar = 17301574;
    static constexpr int ic_menu_mylocation = 17301575;
    static constexpr int ic_menu_myplaces = 17301576;
    static constexpr int ic_menu_preferences = 17301577;
    static constexpr int ic_menu_recent_history = 17301578;
    static constexpr int ic_menu_report_image = 17301579;
    static constexpr int ic_menu_revert = 17301580;
    static constexpr int ic_menu_rotate = 17301581;
    static constexpr int ic_menu_save = 17301582;
    static constexpr int ic_menu_search = 17301583;
    static constexpr int ic_menu_send = 17301584;
    static constexpr int ic_menu_set_as = 17301585;
    static constexpr int ic_menu_share = 17301586;
    static constexpr int ic_menu_slideshow = 17301587;
    static constexpr int ic_menu_sort_alphabetically = 17301660;
    static constexpr int ic_menu_sort_by_size = 17301661;
    static constexpr int ic_menu_today = 17301588;
    static constexpr int ic_menu_upload = 17301589;
    static constexpr int ic_menu_upload_you_tube = 17301590;
    static constexpr int ic_menu_view = 17301591;
    static constexpr int ic_menu_week = 17301592;
    static constexpr int ic_menu_zoom = 17301593;
    static constexpr int ic_notification_clear_all = 17301594;
    static constexpr int ic_notification_overlay = 17301595;
    static constexpr int ic_partial_secure = 17301596;
    static constexpr int ic_popup_disk_full = 17301597;
    static constexpr int ic_popup_reminder = 17301598;
    static constexpr int ic_popup_sync = 17301599;
    static constexpr int ic_search_category_default = 17301600;
    static constexpr int ic_secure = 17301601;
};

} // namespace quimbo
