"""Debian's headless Chromium as the tests and the benchmark start it: no sandbox (root), no GPU,
no background traffic (this machine's network is closed), a new empty profile."""

import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


def start_chromium():
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for arg in [
        "--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
        "--disable-background-networking", "--disable-component-update", "--disable-sync",
        "--user-data-dir=" + tempfile.mkdtemp(prefix="quavenor-chromium-"),
        "--window-size=1000,800",
    ]:
        options.add_argument(arg)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
