# Simplified Chinese texts that differ from their source text: sources that carry a mark telling two uses apart.
TEXTS = {
    '取消1': '取消',
}
