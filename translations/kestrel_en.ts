<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutClass</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Kestrel</source>
        <translation>Kestrel</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Check Update</translation>
    </message>
    <message>
        <source>User Help</source>
        <translation>User Help</translation>
    </message>
    <message>
        <source>Open Source Software Licenses</source>
        <translation>Open Source Software Licenses</translation>
    </message>
    <message>
        <source>No user manual found.</source>
        <translation>No user manual found.</translation>
    </message>
    <message>
        <source>Open Open Source Software Licenses file failed.</source>
        <translation>Open Open Source Software Licenses file failed.</translation>
    </message>
    <message>
        <source>Cannot open %1: no program to open PDF files is installed.</source>
        <translation>Cannot open %1: no program to open PDF files is installed.</translation>
    </message>
    <message>
        <source>v%1build</source>
        <translation>v%1build</translation>
    </message>
</context>
<context>
    <name>BandWidthPage</name>
    <message>
        <source>BandWidthPage</source>
        <translation>BandWidthPage</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:30px; font-weight:600; color:#5e6fec;&quot;&gt;TextLabel&lt;/span&gt;&lt;br&gt;&lt;/br&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:14px; color:#959595;&quot;&gt;Device Count(unit)&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:30px; font-weight:600; color:#5e6fec;&quot;&gt;TextLabel&lt;/span&gt;&lt;br&gt;&lt;/br&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:14px; color:#959595;&quot;&gt;Device Count(unit)&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:72px; font-weight:600; color:#5e6fec;&quot;&gt;80&lt;/span&gt;&lt;br/&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; color:#dedede;&quot;&gt;----&lt;/span&gt;&lt;br/&gt;&lt;br/&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:14px; color:#959595;&quot;&gt;Channel Count(unit)&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:72px; font-weight:600; color:#5e6fec;&quot;&gt;80&lt;/span&gt;&lt;br/&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; color:#dedede;&quot;&gt;----&lt;/span&gt;&lt;br/&gt;&lt;br/&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:14px; color:#959595;&quot;&gt;Channel Count(unit)&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Channel Counts</source>
        <translation>Channel Counts</translation>
    </message>
    <message>
        <source>IPC Counts</source>
        <translation>IPC Counts</translation>
    </message>
    <message>
        <source>DVR Counts</source>
        <translation>DVR Counts</translation>
    </message>
    <message>
        <source>Total Band Width(%1)</source>
        <translation>Total Band Width(%1)</translation>
    </message>
</context>
<context>
    <name>BaseDialog</name>
    <message>
        <source>BaseDialog</source>
        <translation>BaseDialog</translation>
    </message>
    <message>
        <source>null content</source>
        <translation>null content</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CapacityCalculation</name>
    <message>
        <source>CapacityCalculation</source>
        <translation>CapacityCalculation</translation>
    </message>
    <message>
        <source>Capacity Calculation :</source>
        <translation>Capacity Calculation :</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>CatalogueReadLog</name>
    <message>
        <source>it does not exist</source>
        <translation>it does not exist</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>it cannot be opened for reading</source>
        <translation>it cannot be opened for reading</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>it is too large</translation>
    </message>
    <message>
        <source>it is not a well-formed XML table, or it nests too deeply</source>
        <translation>it is not a well-formed XML table, or it nests too deeply</translation>
    </message>
</context>
<context>
    <name>DataCalculatorPage</name>
    <message>
        <source>DataCalculatorPage</source>
        <translation>DataCalculatorPage</translation>
    </message>
    <message>
        <source>CalTime</source>
        <translation>CalTime</translation>
    </message>
    <message>
        <source>CalDisk</source>
        <translation>CalDisk</translation>
    </message>
    <message>
        <source>CalBandWith</source>
        <translation>CalBandWith</translation>
    </message>
    <message>
        <source>set disk size : </source>
        <translation>set disk size : </translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>record time :</source>
        <translation>record time :</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>set save time:</source>
        <translation>set save time:</translation>
    </message>
    <message>
        <source>DAY</source>
        <translation>DAY</translation>
    </message>
    <message>
        <source>WEEK</source>
        <translation>WEEK</translation>
    </message>
    <message>
        <source>MONTH</source>
        <translation>MONTH</translation>
    </message>
    <message>
        <source>record time each day :</source>
        <translation>record time each day :</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Day(s)</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation>Week(s)</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation>Month(s)</translation>
    </message>
    <message>
        <source> Day(s)</source>
        <translation> Day(s)</translation>
    </message>
    <message>
        <source> Week(s)</source>
        <translation> Week(s)</translation>
    </message>
    <message>
        <source> Month(s)</source>
        <translation> Month(s)</translation>
    </message>
    <message>
        <source>Months(s)</source>
        <translation>Months(s)</translation>
    </message>
    <message>
        <source> TB</source>
        <translation> TB</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
</context>
<context>
    <name>DataDisplayPage</name>
    <message>
        <source>DataDisplayPage</source>
        <translation>DataDisplayPage</translation>
    </message>
    <message>
        <source>Video can be saved:</source>
        <translation>Video can be saved:</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>By Day</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:60pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;天&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:60pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;天&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Day(s)</translation>
    </message>
    <message>
        <source>By Week</source>
        <translation>By Week</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:36pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;周&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:36pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;周&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation>Week(s)</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>By Month</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:36pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;月&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:36pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;月&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation>Month(s)</translation>
    </message>
</context>
<context>
    <name>DeviceAddPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Clear all the channels?</source>
        <translation>Clear all the channels?</translation>
    </message>
    <message>
        <source>Gpbs</source>
        <translation>Gpbs</translation>
    </message>
    <message>
        <source>Mpbs</source>
        <translation>Mpbs</translation>
    </message>
    <message>
        <source>Kpbs</source>
        <translation>Kpbs</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>File (*.pdf )</source>
        <translation>File (*.pdf )</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Save failed.</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Device Name</translation>
    </message>
    <message>
        <source>Device Quantity</source>
        <translation>Device Quantity</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Frame Rate(fps)</source>
        <translation>Frame Rate(fps)</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Encoding</translation>
    </message>
    <message>
        <source>Recommended Bitrate(kbps)</source>
        <translation>Recommended Bitrate(kbps)</translation>
    </message>
    <message>
        <source>Space Given</source>
        <translation>Space Given</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Disk Space</translation>
    </message>
    <message>
        <source>Recording Time/day</source>
        <translation>Recording Time/day</translation>
    </message>
    <message>
        <source>Recording Time By Day</source>
        <translation>Recording Time By Day</translation>
    </message>
    <message>
        <source>Recording Time By Week</source>
        <translation>Recording Time By Week</translation>
    </message>
    <message>
        <source>Recording Time By Month</source>
        <translation>Recording Time By Month</translation>
    </message>
    <message>
        <source>Time Given</source>
        <translation>Time Given</translation>
    </message>
    <message>
        <source>Recording Time</source>
        <translation>Recording Time</translation>
    </message>
    <message>
        <source>Required Disk Space</source>
        <translation>Required Disk Space</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandwidth</translation>
    </message>
    <message>
        <source>Total device number</source>
        <translation>Total device number</translation>
    </message>
    <message>
        <source>Total Band Width</source>
        <translation>Total Band Width</translation>
    </message>
    <message>
        <source>Kestrel report</source>
        <translation>Kestrel report</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>Storage design</source>
        <translation>Storage design</translation>
    </message>
    <message>
        <source>Motion Recording</source>
        <translation>Motion Recording</translation>
    </message>
    <message>
        <source>Disk Size</source>
        <translation>Disk Size</translation>
    </message>
    <message>
        <source>RAID Level</source>
        <translation>RAID Level</translation>
    </message>
    <message>
        <source>Hot Spares per Recorder</source>
        <translation>Hot Spares per Recorder</translation>
    </message>
    <message>
        <source>Channels per Recorder</source>
        <translation>Channels per Recorder</translation>
    </message>
    <message>
        <source>Incoming Bandwidth per Recorder</source>
        <translation>Incoming Bandwidth per Recorder</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>Recorded Channels</source>
        <translation>Recorded Channels</translation>
    </message>
    <message>
        <source>Required Storage</source>
        <translation>Required Storage</translation>
    </message>
    <message>
        <source>Recorders</source>
        <translation>Recorders</translation>
    </message>
    <message>
        <source>Disks per Recorder</source>
        <translation>Disks per Recorder</translation>
    </message>
    <message>
        <source>Disks in All</source>
        <translation>Disks in All</translation>
    </message>
    <message>
        <source>Usable Storage</source>
        <translation>Usable Storage</translation>
    </message>
    <message>
        <source>Channel Group</source>
        <translation>Channel Group</translation>
    </message>
    <message>
        <source>Recording Bitrate(kbps)</source>
        <translation>Recording Bitrate(kbps)</translation>
    </message>
    <message>
        <source>Share(%)</source>
        <translation>Share(%)</translation>
    </message>
    <message>
        <source>Storage(GB)</source>
        <translation>Storage(GB)</translation>
    </message>
</context>
<context>
    <name>DeviceEditor</name>
    <message>
        <source>DeviceEditor</source>
        <translation>DeviceEditor</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Add Device</translation>
    </message>
    <message>
        <source>Channel Name :</source>
        <translation>Channel Name :</translation>
    </message>
    <message>
        <source>Channel Counts :</source>
        <translation>Channel Counts :</translation>
    </message>
    <message>
        <source>Device Type :</source>
        <translation>Device Type :</translation>
    </message>
    <message>
        <source>Encode Section :        </source>
        <translation>Encode Section :        </translation>
    </message>
    <message>
        <source>Fixed Rate</source>
        <translation>Fixed Rate</translation>
    </message>
    <message>
        <source>VarRate</source>
        <translation>VarRate</translation>
    </message>
    <message>
        <source>Device Resolution :</source>
        <translation>Device Resolution :</translation>
    </message>
    <message>
        <source>Encoding Type :</source>
        <translation>Encoding Type :</translation>
    </message>
    <message>
        <source>Frame Rate :     </source>
        <translation>Frame Rate :     </translation>
    </message>
    <message>
        <source>Scene Complexity :</source>
        <translation>Scene Complexity :</translation>
    </message>
    <message>
        <source>View/Recording</source>
        <translation>View/Recording</translation>
    </message>
    <message>
        <source>Live view &amp; Recording</source>
        <translation>Live view &amp; Recording</translation>
    </message>
    <message>
        <source>Live view</source>
        <translation>Live view</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Recommend Rate :</source>
        <translation>Recommend Rate :</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Add</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Channel Name</translation>
    </message>
    <message>
        <source>PAL</source>
        <translation>PAL</translation>
    </message>
    <message>
        <source>NTSC</source>
        <translation>NTSC</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Low: scenarios with limited details, limited movement, e.g. stairway, warehouse, meeting room.</source>
        <translation>Low: scenarios with limited details, limited movement, e.g. stairway, warehouse, meeting room.</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Medium: scenarios with medium details, medium movements, e.g. reception, schoolyard parking lot.</source>
        <translation>Medium: scenarios with medium details, medium movements, e.g. reception, schoolyard parking lot.</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>High: scenarios with lots of details, lots of movements, or low light, e.g. station, intersection, square.</source>
        <translation>High: scenarios with lots of details, lots of movements, or low light, e.g. station, intersection, square.</translation>
    </message>
    <message>
        <source>Notes: For some extremely complex scenarios with lots of details and movements, the bitrate is likely to be far higher than recommended value.</source>
        <translation>Notes: For some extremely complex scenarios with lots of details and movements, the bitrate is likely to be far higher than recommended value.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>DeviceInfoManager</name>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
</context>
<context>
    <name>DeviceItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Counts :</source>
        <translation>Counts :</translation>
    </message>
    <message>
        <source>Bit Rate :</source>
        <translation>Bit Rate :</translation>
    </message>
    <message>
        <source>Resolution :</source>
        <translation>Resolution :</translation>
    </message>
    <message>
        <source>Encode Type:</source>
        <translation>Encode Type:</translation>
    </message>
    <message>
        <source>Scence Name:</source>
        <translation>Scence Name:</translation>
    </message>
    <message>
        <source>Counts : %1</source>
        <translation>Counts : %1</translation>
    </message>
    <message>
        <source>Fixted Rate : %1 kbps</source>
        <translation>Fixted Rate : %1 kbps</translation>
    </message>
    <message>
        <source>Variable Rate : %1 kbps</source>
        <translation>Variable Rate : %1 kbps</translation>
    </message>
    <message>
        <source>Frame Rate : %1</source>
        <translation>Frame Rate : %1</translation>
    </message>
    <message>
        <source>Resolution : %1</source>
        <translation>Resolution : %1</translation>
    </message>
    <message>
        <source>Encode Type : %1</source>
        <translation>Encode Type : %1</translation>
    </message>
    <message>
        <source>Scene Type : %1</source>
        <translation>Scene Type : %1</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>Downloading the new version...</source>
        <translation>Downloading the new version...</translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
</context>
<context>
    <name>KestrelMainPage</name>
    <message>
        <source>KestrelMainPage</source>
        <translation>KestrelMainPage</translation>
    </message>
    <message>
        <source>Kestrel</source>
        <translation>Kestrel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Exit the Kestrel software?</source>
        <translation>Exit the Kestrel software?</translation>
    </message>
    <message>
        <source>Currently the latest version.</source>
        <translation>Currently the latest version.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Add Group</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Edit Group</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Delete Group</translation>
    </message>
    <message>
        <source>Switch Standard</source>
        <translation>Switch Standard</translation>
    </message>
    <message>
        <source>Open Plan...</source>
        <translation>Open Plan...</translation>
    </message>
    <message>
        <source>Save Plan</source>
        <translation>Save Plan</translation>
    </message>
    <message>
        <source>Save Plan As...</source>
        <translation>Save Plan As...</translation>
    </message>
    <message>
        <source>Recent Plans</source>
        <translation>Recent Plans</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>%1%2 - Kestrel</source>
        <translation>%1%2 - Kestrel</translation>
    </message>
    <message>
        <source>Open Plan</source>
        <translation>Open Plan</translation>
    </message>
    <message>
        <source>Kestrel plans (*.%1)</source>
        <translation>Kestrel plans (*.%1)</translation>
    </message>
    <message>
        <source>Storage design</source>
        <translation>Storage design</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Cannot save the language to %1.</source>
        <translation>Cannot save the language to %1.</translation>
    </message>
    <message>
        <source>Restart Kestrel to see it in the language you chose.</source>
        <translation>Restart Kestrel to see it in the language you chose.</translation>
    </message>
</context>
<context>
    <name>NM_Kestrel::DownloadDialog</name>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>%1 received</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
</context>
<context>
    <name>NM_Kestrel::LicensesDialog</name>
    <message>
        <source>Open Source Software Licenses</source>
        <translation>Open Source Software Licenses</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>No license texts were found in %1.</source>
        <translation>No license texts were found in %1.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 cannot be read.</translation>
    </message>
    <message>
        <source>%1 is not shown: it is larger than %2 KB.</source>
        <translation>%1 is not shown: it is larger than %2 KB.</translation>
    </message>
    <message>
        <source>%1 is not a text file.</source>
        <translation>%1 is not a text file.</translation>
    </message>
</context>
<context>
    <name>NM_Kestrel::SaveChangesDialog</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Unsaved Changes</translation>
    </message>
    <message>
        <source>Save the changes to &quot;%1&quot;?</source>
        <translation>Save the changes to &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <source>%1: is missing</source>
        <translation>%1: is missing</translation>
    </message>
    <message>
        <source>%1: must be a text</source>
        <translation>%1: must be a text</translation>
    </message>
    <message>
        <source>%1: must be a number</source>
        <translation>%1: must be a number</translation>
    </message>
    <message>
        <source>%1: %2 is not a whole number</source>
        <translation>%1: %2 is not a whole number</translation>
    </message>
    <message>
        <source>%1: %2 is above %3</source>
        <translation>%1: %2 is above %3</translation>
    </message>
    <message>
        <source>%1: %2 is below %3</source>
        <translation>%1: %2 is below %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not one of %3</source>
        <translation>%1: &quot;%2&quot; is not one of %3</translation>
    </message>
    <message>
        <source>%1: must be a list</source>
        <translation>%1: must be a list</translation>
    </message>
    <message>
        <source>%1: must be an object</source>
        <translation>%1: must be an object</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>is no regular file</source>
        <translation>is no regular file</translation>
    </message>
    <message>
        <source>is larger than %1 MB</source>
        <translation>is larger than %1 MB</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>cannot be read: %1</translation>
    </message>
    <message>
        <source>not JSON: %1 at offset %2</source>
        <translation>not JSON: %1 at offset %2</translation>
    </message>
    <message>
        <source>not a plan: the file holds no JSON object</source>
        <translation>not a plan: the file holds no JSON object</translation>
    </message>
    <message>
        <source>kestrelPlan: version %1 is newer than this program reads (%2)</source>
        <translation>kestrelPlan: version %1 is newer than this program reads (%2)</translation>
    </message>
    <message>
        <source>%1: could not be saved: %2</source>
        <translation>%1: could not be saved: %2</translation>
    </message>
</context>
<context>
    <name>PlanSession</name>
    <message>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Open Plan</source>
        <translation>Open Plan</translation>
    </message>
    <message>
        <source>Change Storage Design</source>
        <translation>Change Storage Design</translation>
    </message>
    <message>
        <source>Remove Storage Design</source>
        <translation>Remove Storage Design</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>SaveChangesDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
</context>
<context>
    <name>ScenceSelector</name>
    <message>
        <source>ScenceSelector</source>
        <translation>ScenceSelector</translation>
    </message>
    <message>
        <source>Scence:</source>
        <translation>Scence:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600; color:#acacac;&quot;&gt;Get Picture Failure&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600; color:#acacac;&quot;&gt;Get Picture Failure&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Get Picture Failure</source>
        <translation>Get Picture Failure</translation>
    </message>
</context>
<context>
    <name>SizeDisplayPage</name>
    <message>
        <source>SizeDisplayPage</source>
        <translation>SizeDisplayPage</translation>
    </message>
    <message>
        <source>Calculate the required disk capacity :</source>
        <translation>Calculate the required disk capacity :</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:48pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:20pt; color:#467dd3;&quot;&gt;MB&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:48pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:20pt; color:#467dd3;&quot;&gt;MB&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:48pt; color:#467dd3;&quot;&gt;%1&lt;/span&gt;&lt;span style=&quot; font-size:16pt; color:#467dd3;&quot;&gt;&lt;/span&gt;&lt;span style=&quot; font-size:20pt; color:#467dd3;&quot;&gt;%2&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:48pt; color:#467dd3;&quot;&gt;%1&lt;/span&gt;&lt;span style=&quot; font-size:16pt; color:#467dd3;&quot;&gt;&lt;/span&gt;&lt;span style=&quot; font-size:20pt; color:#467dd3;&quot;&gt;%2&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>StorageDesign</name>
    <message>
        <source>RAID 1</source>
        <translation>RAID 1</translation>
    </message>
    <message>
        <source>RAID 5</source>
        <translation>RAID 5</translation>
    </message>
    <message>
        <source>RAID 6</source>
        <translation>RAID 6</translation>
    </message>
    <message>
        <source>RAID 10</source>
        <translation>RAID 10</translation>
    </message>
    <message>
        <source>No RAID</source>
        <translation>No RAID</translation>
    </message>
</context>
<context>
    <name>StorageDesignPanel</name>
    <message>
        <source>Storage design</source>
        <translation>Storage design</translation>
    </message>
    <message>
        <source>Design inputs</source>
        <translation>Design inputs</translation>
    </message>
    <message>
        <source>Motion recording:</source>
        <translation>Motion recording:</translation>
    </message>
    <message>
        <source>The share of the recording hours actually written, for event or motion recording.</source>
        <translation>The share of the recording hours actually written, for event or motion recording.</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Disk size:</source>
        <translation>Disk size:</translation>
    </message>
    <message>
        <source> TB</source>
        <translation> TB</translation>
    </message>
    <message>
        <source>RAID level:</source>
        <translation>RAID level:</translation>
    </message>
    <message>
        <source>Hot spares per recorder:</source>
        <translation>Hot spares per recorder:</translation>
    </message>
    <message>
        <source>Channels per recorder:</source>
        <translation>Channels per recorder:</translation>
    </message>
    <message>
        <source>Incoming bandwidth per recorder:</source>
        <translation>Incoming bandwidth per recorder:</translation>
    </message>
    <message>
        <source>The recording bitrate one recorder takes in at most.</source>
        <translation>The recording bitrate one recorder takes in at most.</translation>
    </message>
    <message>
        <source> Mbps</source>
        <translation> Mbps</translation>
    </message>
    <message>
        <source>Recorders and disks</source>
        <translation>Recorders and disks</translation>
    </message>
    <message>
        <source>Hours recorded in the save period:</source>
        <translation>Hours recorded in the save period:</translation>
    </message>
    <message>
        <source>Recorded channels:</source>
        <translation>Recorded channels:</translation>
    </message>
    <message>
        <source>Recording bitrate:</source>
        <translation>Recording bitrate:</translation>
    </message>
    <message>
        <source>Required storage:</source>
        <translation>Required storage:</translation>
    </message>
    <message>
        <source>Recorders:</source>
        <translation>Recorders:</translation>
    </message>
    <message>
        <source>Disks per recorder:</source>
        <translation>Disks per recorder:</translation>
    </message>
    <message>
        <source>Disks in all:</source>
        <translation>Disks in all:</translation>
    </message>
    <message>
        <source>Usable storage:</source>
        <translation>Usable storage:</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Recording (kbps)</source>
        <translation>Recording (kbps)</translation>
    </message>
    <message>
        <source>Share (%)</source>
        <translation>Share (%)</translation>
    </message>
    <message>
        <source>Storage (GB)</source>
        <translation>Storage (GB)</translation>
    </message>
    <message>
        <source>Remove from the Plan</source>
        <translation>Remove from the Plan</translation>
    </message>
    <message>
        <source>The plan goes back to the default design, and its report leaves the design out.</source>
        <translation>The plan goes back to the default design, and its report leaves the design out.</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbps</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
</context>
<context>
    <name>TipDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>sure</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Data</source>
        <translation>Update Data</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Export Data</translation>
    </message>
    <message>
        <source>Import Templete</source>
        <translation>Import Templete</translation>
    </message>
    <message>
        <source>Tip: Need to Restart</source>
        <translation>Tip: Need to Restart</translation>
    </message>
    <message>
        <source>Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path
</source>
        <translation>Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path
</translation>
    </message>
    <message>
        <source>Hospital,H.265,720P,1204,D:\secne\hospital1.png
</source>
        <translation>Hospital,H.265,720P,1204,D:\secne\hospital1.png
</translation>
    </message>
    <message>
        <source>Hospital,H.264,1080P,2048,D:\secne\hospital2.png
</source>
        <translation>Hospital,H.264,1080P,2048,D:\secne\hospital2.png
</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Export Success.</source>
        <translation>Export Success.</translation>
    </message>
    <message>
        <source>Export Failure.</source>
        <translation>Export Failure.</translation>
    </message>
    <message>
        <source>Import Success, Restart Software to Work.</source>
        <translation>Import Success, Restart Software to Work.</translation>
    </message>
    <message>
        <source>Import Failure.</source>
        <translation>Import Failure.</translation>
    </message>
</context>
<context>
    <name>UpgradeTool</name>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>The update could not be downloaded: %1</source>
        <translation>The update could not be downloaded: %1</translation>
    </message>
    <message>
        <source>no new version has been found.</source>
        <translation>no new version has been found.</translation>
    </message>
    <message>
        <source>the download folder cannot be created.</source>
        <translation>the download folder cannot be created.</translation>
    </message>
    <message>
        <source>the server gave the package a name that is not allowed.</source>
        <translation>the server gave the package a name that is not allowed.</translation>
    </message>
    <message>
        <source>the package could not be saved.</source>
        <translation>the package could not be saved.</translation>
    </message>
    <message>
        <source>the server answered with status %1.</source>
        <translation>the server answered with status %1.</translation>
    </message>
    <message>
        <source>the connection to the server failed.</source>
        <translation>the connection to the server failed.</translation>
    </message>
    <message>
        <source>the server stopped sending data.</source>
        <translation>the server stopped sending data.</translation>
    </message>
    <message>
        <source>the download took too long.</source>
        <translation>the download took too long.</translation>
    </message>
    <message>
        <source>the package is too large.</source>
        <translation>the package is too large.</translation>
    </message>
    <message>
        <source>the package is damaged (its SHA-256 digest does not match).</source>
        <translation>the package is damaged (its SHA-256 digest does not match).</translation>
    </message>
    <message>
        <source>the downloaded package could not be opened.</source>
        <translation>the downloaded package could not be opened.</translation>
    </message>
    <message>
        <source>the download was cancelled.</source>
        <translation>the download was cancelled.</translation>
    </message>
</context>
<context>
    <name>UpgradeToolClass</name>
    <message>
        <source>UpgradeTool</source>
        <translation>UpgradeTool</translation>
    </message>
    <message>
        <source>New version found</source>
        <translation>New version found</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>No Prompt</translation>
    </message>
</context>
<context>
    <name>WidgetDeviceListBorder</name>
    <message>
        <source>WidgetDeviceListBorder</source>
        <translation>WidgetDeviceListBorder</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot; font-size:18pt; color:#D9DaDb;&quot;&gt;NO DEVICE, &lt;/span&gt;&lt;span style=&quot; font-size:18pt; font-weight:600; color:#D9dadb;&quot;&gt;Please Add Device!&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot; font-size:18pt; color:#D9DaDb;&quot;&gt;NO DEVICE, &lt;/span&gt;&lt;span style=&quot; font-size:18pt; font-weight:600; color:#D9dadb;&quot;&gt;Please Add Device!&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>apt::ToolsApplication</name>
    <message>
        <source>Kestrel is already running.</source>
        <translation>Kestrel is already running.</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>Display resolution less than 1024*768,are you sure to start the program?</translation>
    </message>
    <message>
        <source>These catalogue files could not be read; the lists they fill are empty or incomplete:</source>
        <translation>These catalogue files could not be read; the lists they fill are empty or incomplete:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>aptui::CDlgAbout</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source> v2.0.0.3</source>
        <translation> v2.0.0.3</translation>
    </message>
</context>
<context>
    <name>aptui::Switch</name>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
</context>
<context>
    <name>aptui::WindowTitle</name>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
</context>
</TS>
