# English texts of the dual-light camera's photo mode and fusion distance popups.
ENGLISH = {
    '双光1': 'Dual-light 1',
    '双光2': 'Dual-light 2',
    '红外': 'Thermal',
    '可见光': 'Visible light',
    '配准': 'Calibration',
}
