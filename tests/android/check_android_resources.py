#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Links the Android manifest and resources with aapt against the framework's resources.

The manifest is the one the build configures, with the values that the Qt for Android
deployment fills in at packaging time filled in here. The framework resources on the build
machine are older than the SDK the app targets, so the attributes listed in NEWER are left out
before linking; each of them must be absent from those resources (or it is no reason to leave
it out) and present in the manifest (or the list is stale).
Usage: check_android_resources.py AAPT FRAMEWORK_APK MANIFEST RES_DIR WORK_DIR PACKAGE VERSION_NAME VERSION_CODE MIN_SDK TARGET_SDK
"""
import os
import re
import subprocess
import sys

# The shared ending is imported from beside the script; no bytecode is left in the sources.
sys.dont_write_bytecode = True
from verdict import usage, verdict

# Attribute of the android namespace: the API level that brought it.
NEWER = {
    # Back delivered to the app rather than handled by the system (predictive back).
    'enableOnBackInvokedCallback': 33,
}


def run(command):
    return subprocess.run(command, capture_output=True, text=True, check=False)


def main(argv):
    if len(argv) != 11:
        return usage(__doc__)
    aapt, framework, manifest, res, work = argv[1:6]
    package, version_name, version_code, min_sdk, target_sdk = argv[6:11]
    with open(manifest, encoding='utf-8') as text:
        xml = text.read()

    faults = []
    framework_attributes = run([aapt, 'dump', 'resources', framework]).stdout
    for name, level in NEWER.items():
        if f'android:attr/{name}:' in framework_attributes:
            faults.append(f'android:{name} is in {framework}: it need not be left out')
        pattern = re.compile(r'\s+android:' + name + r'="[^"]*"')
        if not pattern.search(xml):
            faults.append(f'android:{name} (API {level}) is listed but not in {manifest}')
        xml = pattern.sub('', xml)

    filled = {
        'INSERT_VERSION_NAME': version_name,
        'INSERT_VERSION_CODE': version_code,
        'INSERT_APP_LIB_NAME': 'wheelwright',
        'INSERT_APP_ARGUMENTS': '',
    }
    for placeholder, value in filled.items():
        xml = xml.replace(f'-- %%{placeholder}%% --', value)
    for left in re.findall(r'-- %%\w+%% --|@\w+@', xml):
        faults.append(f'{manifest}: {left} is not filled in')
    # The package name comes from the Gradle namespace in a real build.
    xml = xml.replace('<manifest ', f'<manifest package="{package}" ', 1)

    os.makedirs(work, exist_ok=True)
    linked_manifest = os.path.join(work, 'AndroidManifest.xml')
    with open(linked_manifest, 'w', encoding='utf-8') as out:
        out.write(xml)
    linked = run([aapt, 'package', '-f', '-M', linked_manifest, '-S', res, '-I', framework,
                  '--min-sdk-version', min_sdk, '--target-sdk-version', target_sdk,
                  '-F', os.path.join(work, 'resources.apk'), '-J', work])
    if linked.returncode != 0:
        faults.append(f'aapt package failed:\n{linked.stderr}{linked.stdout}')
    else:
        badging = run([aapt, 'dump', 'badging', os.path.join(work, 'resources.apk')]).stdout
        expected = (f"package: name='{package}' versionCode='{version_code}' "
                    f"versionName='{version_name}'")
        if expected not in badging:
            faults.append(f'the linked package does not read "{expected}":\n{badging}')
        if "application-icon-160:'res/mipmap-anydpi-v26/ic_launcher.xml'" not in badging:
            faults.append(f'the linked package has not our launcher icon:\n{badging}')
    return verdict(faults, f'{manifest} and {res} link against {framework}')


if __name__ == '__main__':
    sys.exit(main(sys.argv))
